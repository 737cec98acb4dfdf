// What a Java application can call in the game's library.
#include <jni.h>

#include "app/GameApplication.h"
#include "app/HostBridge.h"
#include "host/jni/JavaHost.h"
#include "host/jni/JavaValues.h"

namespace zeko::jni {
namespace {

/// Calls a method of an application's object through one of JNIEnv's Call...Method; the default when that fails.
template <typename Result, typename... Arguments>
Result callMethod(JNIEnv& env, Result (JNIEnv::*call)(jobject, jmethodID, ...), jobject object, const char* name,
                  const char* signature, Arguments... arguments) {
    // A null object gives the default quietly, with no lookup and no warning.
    if (!object) return {};
    jmethodID method = env.GetMethodID(env.GetObjectClass(object), name, signature);
    // A failed lookup gives a null method and leaves an exception pending, so no call may be made;
    // the check below then clears the exception, logs the name and returns the default.
    const Result result = method ? (env.*call)(object, method, arguments...) : Result();
    if (!clearException(env)) return result;
    logWarning("the host's leaderboard has no working {}", name);
    return {};
}

// Each getter is called separately, so one that is missing or throws costs its own field and not
// the row. A null row comes out with empty texts and zeros. The frame frees the strings and class
// references that the getters leave behind.
UserRankingData readRow(JNIEnv& env, jobject row) {
    const LocalFrame frame(env);
    const auto text = [&](const char* getter) {
        return fromJava(env, callMethod(env, &JNIEnv::CallObjectMethod, row, getter, "()Ljava/lang/String;"));
    };
    return {.headerUrl = text("getHeaderUrl"),
            .nickname = text("getNickname"),
            .gender = callMethod(env, &JNIEnv::CallIntMethod, row, "getGender", "()I"),
            .score = text("getScore"),
            .rank = static_cast<int>(callMethod(env, &JNIEnv::CallLongMethod, row, "getRank", "()J"))};
}

std::vector<UserRankingData> readRows(JNIEnv& env, jobject list) {
    std::vector<UserRankingData> rows;
    // A null list, or one whose size() fails, counts as 0 and gives no rows.
    const jint count = callMethod(env, &JNIEnv::CallIntMethod, list, "size", "()I");
    for (jint i = 0; i < count; ++i) {
        // One frame for each row: without it the references to the row objects would pile up with
        // the length of the list.
        const LocalFrame frame(env);
        rows.push_back(
            readRow(env, callMethod(env, &JNIEnv::CallObjectMethod, list, "get", "(I)Ljava/lang/Object;", i)));
    }
    return rows;
}

}  // namespace

extern "C" {

// The loading thread is already attached, so GetEnv is enough. The host must be made here, where
// class lookup uses the application's loader. Returning JNI_ERR makes the load of the library
// fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    HostBridge::setHost(std::make_unique<JavaHost>(*vm, *static_cast<JNIEnv*>(env)));
    return JNI_VERSION_1_6;
}

// The main activity's class is the application's choice: CMake composes this name from ZEKO_JAVA_ACTIVITY.
JNIEXPORT jboolean ZEKO_IS_COVER_BASE_DB_DATA(JNIEnv*, jobject) {
    // A static call, so it needs no GameApplication object.
    return GameApplication::isCoverBaseDBData();
}

JNIEXPORT void Java_com_brellix_zeko_share_ShareJNI_shareSuccessCallBack(JNIEnv*, jobject) {
    HostBridge::shareSuccessCallBack();
}

JNIEXPORT jint Java_com_brellix_zeko_ktplay_KTPlayJNI_getHeroFightScore(JNIEnv*, jobject) {
    return HostBridge::getHeroFightScore();
}

JNIEXPORT void Java_com_brellix_zeko_ktplay_KTPlayJNI_createRankingScene(JNIEnv* env, jobject, jobject worldList,
                                                                         jobject ownWorldRow, jobject friendList,
                                                                         jobject ownFriendRow) {
    // The rows are copied into plain C++ data before the hand-over, because the Java references
    // passed in are valid only until this function returns.
    Rankings rankings;
    rankings.selfWorld = readRow(*env, ownWorldRow);
    rankings.selfFriend = readRow(*env, ownFriendRow);
    rankings.world = readRows(*env, worldList);
    rankings.friends = readRows(*env, friendList);
    HostBridge::createRankingScene(std::move(rankings));
}

}  // extern "C"

}  // namespace zeko::jni
