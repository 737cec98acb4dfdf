#pragma once

#include <jni.h>

#include "app/Host.h"

namespace zeko::jni {

/// The services of a Java application, reached as static methods of its classes. Any class or method may be absent.
class JavaHost : public Host {
public:
    /// Make it while the library loads: only then does JNI look classes up with the application's own loader.
    JavaHost(JavaVM& vm, JNIEnv& env);

    bool perform(HostAction action) override;
    std::optional<bool> ask(HostQuestion question) override;
    std::optional<int> isMusicEnabled() override;
    std::optional<std::string> getChannelID() override;
    bool onTCEvent(std::span<const std::string> texts) override;

private:
    /// Looks the method up and hands it to `call`; nothing when it is absent or throws.
    template <typename Call>
    auto callStatic(jclass owner, const char* name, const std::string& signature, Call call);

    JavaVM& vm_;
    // Global references, kept for the life of the process; null for a class that the application lacks.
    jclass sdk_;
    jclass share_;
    jclass community_;
};

}  // namespace zeko::jni
