/*
 * Carries the game's requests to static Java methods, found by name and signature at the time of
 * each call. The constructor looks up three classes once and keeps them as global references;
 * every request then goes through callStatic, which attaches the thread, frees local references
 * and turns a missing class, a missing method or an exception into an empty optional. The requests
 * differ only in the owner, the signature and the small lambda that makes the JNI call.
 */
#include "host/jni/JavaHost.h"

#include <vector>

#include "engine/core/Log.h"
#include "host/jni/JavaValues.h"

namespace zeko::jni {
namespace {

// The frame frees the local reference from FindClass, so only the global one outlives this call.
// An absent class raises an exception, which is cleared here; the null that results makes
// callStatic answer nothing.
jclass findClass(JNIEnv& env, const char* path) {
    const LocalFrame frame(env);
    jclass found = env.FindClass(path);
    return clearException(env) ? nullptr : static_cast<jclass>(env.NewGlobalRef(found));
}

// These names go to the method lookup as they stand, so they must match the Java side letter for
// letter.
const char* methodName(HostAction action) {
    switch (action) {
        case HostAction::ShowBannerAD: return "showBannerAD";
        case HostAction::CloseBannerAD: return "closeBannerAD";
        case HostAction::ShowSplashAD: return "showSplashAD";
        case HostAction::ShowInterstitialAD: return "showInterstitialAD";
        case HostAction::ShowPauseAD: return "showPauseAD";
        case HostAction::ToMoreGame: return "toMoreGame";
        case HostAction::ShowAboutDialog: return "showAboutDialog";
        case HostAction::ExitGame: return "exitGame";
        case HostAction::ShowShare: return "showShare";
        case HostAction::ShowTPlay: return "showTPlay";
        case HostAction::ShowKTLeaderBoard: return "showKTLeaderBoard";
    }
    return "";
}

const char* methodName(HostQuestion question) {
    switch (question) {
        case HostQuestion::IsNeedShowSPLogo: return "isNeedShowSPLogo";
        case HostQuestion::IsUseSDK_MoreGame: return "isUseSDK_MoreGame";
        case HostQuestion::IsUseSDK_ExitGame: return "isUseSDK_ExitGame";
    }
    return "";
}

}  // namespace

JavaHost::JavaHost(JavaVM& vm, JNIEnv& env)
    : vm_(vm),
      sdk_(findClass(env, "com/brellix/zeko/libsdk/SDKActivity")),
      share_(findClass(env, "com/brellix/zeko/share/ShareJNI")),
      community_(findClass(env, "com/brellix/zeko/ktplay/KTPlayJNI")) {}

// Attaching a thread that is already attached merely yields its environment, so each call can do
// it anew. As a daemon, the thread does not hold up the VM's shutdown. `call` must return a C++
// value, since local references die with the frame.
template <typename Call>
auto JavaHost::callStatic(jclass owner, const char* name, const std::string& signature, Call call) {
    using Answer = std::optional<std::invoke_result_t<Call, JNIEnv&, jmethodID>>;
    void* attached = nullptr;
    if (!owner || vm_.AttachCurrentThreadAsDaemon(&attached, nullptr) != JNI_OK) return Answer();
    JNIEnv& env = *static_cast<JNIEnv*>(attached);
    const LocalFrame frame(env);
    jmethodID method = env.GetStaticMethodID(owner, name, signature.c_str());
    if (clearException(env)) return Answer();
    Answer answer = call(env, method);
    // A Java throw shows only as a pending exception, so what `call` returned means nothing until
    // this check has passed.
    if (!clearException(env)) return answer;
    engine::logWarning("the host's {} threw an exception", name);
    return Answer();
}

bool JavaHost::perform(HostAction action) {
    const bool ofCommunity = action == HostAction::ShowTPlay || action == HostAction::ShowKTLeaderBoard;
    jclass owner = ofCommunity ? community_ : action == HostAction::ShowShare ? share_ : sdk_;
    // The lambda returns true because callStatic needs a value to wrap; has_value() then says that
    // the method was found and did not throw.
    const auto call = [owner](JNIEnv& env, jmethodID method) {
        env.CallStaticVoidMethod(owner, method);
        return true;
    };
    return callStatic(owner, methodName(action), "()V", call).has_value();
}

std::optional<bool> JavaHost::ask(HostQuestion question) {
    return callStatic(sdk_, methodName(question), "()Z", [this](JNIEnv& env, jmethodID method) {
        return env.CallStaticBooleanMethod(sdk_, method) == JNI_TRUE;
    });
}

std::optional<int> JavaHost::isMusicEnabled() {
    return callStatic(sdk_, "isMusicEnabled", "()I",
                      [this](JNIEnv& env, jmethodID method) { return env.CallStaticIntMethod(sdk_, method); });
}

std::optional<std::string> JavaHost::getChannelID() {
    return callStatic(sdk_, "getChannelID", "()Ljava/lang/String;", [this](JNIEnv& env, jmethodID method) {
        jobject channel = env.CallStaticObjectMethod(sdk_, method);
        // fromJava makes JNI calls, which a pending exception forbids. The empty text is just a
        // filler: callStatic sees the same exception and drops it.
        return env.ExceptionCheck() ? std::string() : fromJava(env, channel);
    });
}

// Two texts choose the two-string overload and any other count the three-string one, so `texts`
// must hold two or three.
bool JavaHost::onTCEvent(std::span<const std::string> texts) {
    const char* signature = texts.size() == 2 ? "(Ljava/lang/String;Ljava/lang/String;)V"
                                              : "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const auto call = [this, texts](JNIEnv& env, jmethodID method) {
        std::vector<jvalue> arguments;
        for (const std::string& text : texts) arguments.push_back({.l = toJava(env, text)});
        env.CallStaticVoidMethodA(sdk_, method, arguments.data());
        return true;
    };
    return callStatic(sdk_, "onTCEvent", signature, call).has_value();
}

}  // namespace zeko::jni
