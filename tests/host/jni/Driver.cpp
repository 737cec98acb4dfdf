// Lets the Java test host run the game offscreen, as a phone's view would run it on screen.
#include <jni.h>

#include "app/CommonUtil.h"
#include "app/GameApplication.h"
#include "host/jni/JavaValues.h"
#include "playtest/Session.h"

namespace zeko::jni {
namespace {

// Shared by the exported functions below: open fills it, play uses it without a null test, and
// close destroys it. Java therefore has to call open before play.
std::unique_ptr<playtest::Session> session;

}  // namespace

extern "C" {

JNIEXPORT void Java_com_brellix_zeko_AppActivity_open(JNIEnv* env, jclass, jstring resources, jstring userDir) {
    session = std::make_unique<playtest::Session>(playtest::Session::Options{.userDir = fromJava(*env, userDir),
                                                                             .resourceDir = fromJava(*env, resources),
                                                                             .keepHost = true,
                                                                             .drawEvery = 0});
}

// A C++ exception must not cross into the Java machine. A playtest::Failure is caught here and
// left pending as an IllegalStateException, which Java sees when this method returns.
JNIEXPORT void Java_com_brellix_zeko_AppActivity_play(JNIEnv* env, jclass, jstring script) {
    try {
        session->play(fromJava(*env, script));
    } catch (const playtest::Failure& failure) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), failure.what());
    }
}

// Sends the channel ID back as an event. The other two calls each end in an empty string, one as
// the second argument and one as the third.
JNIEXPORT void Java_com_brellix_zeko_AppActivity_echoChannel(JNIEnv*, jclass) {
    GameApplication::onTCEvent("channel", CommonUtil::getChannelID());
    GameApplication::onTCEvent("not sent", "");
    GameApplication::onTCEvent("not sent", "label", "");
}

JNIEXPORT void Java_com_brellix_zeko_AppActivity_close(JNIEnv*, jclass) {
    session.reset();
}

}  // extern "C"

}  // namespace zeko::jni
