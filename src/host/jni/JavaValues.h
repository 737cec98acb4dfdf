#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace zeko::jni {

/// Frees, as it goes, the local references made while it lived. The engine thread may never return to Java, so
/// nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
};

/// No further JNI call is allowed while an exception is pending. Answers whether there was one.
bool clearException(JNIEnv& env);

// Through UTF-16: JNI's own "UTF" calls use a variant of UTF-8 that garbles emoji.
jstring toJava(JNIEnv& env, std::string_view text);
/// Null gives the empty text.
std::string fromJava(JNIEnv& env, jobject text);

}  // namespace zeko::jni
