#include "JavaMethods.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/host/HostMethods.h"

namespace {

using engine::HostValue;

// Releases, when it goes out of scope, every local reference that was made since it began.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        if (open_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
    bool open_;
};

// Whether the last call threw. The exception is cleared, as JNI allows no further call before that.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Texts cross as byte arrays both ways, because JNI's own "UTF" is not UTF-8: it spells emoji and
// the rarer Chinese characters differently.
jobject str2jstring(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (threw(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : string;
}

// A static method that was found. It holds its class's local reference until its last copy goes.
struct StaticMethod {
    JNIEnv* env;
    std::shared_ptr<std::remove_pointer_t<jclass>> type;
    jmethodID id;
    char resultKind;  // the last letter of the signature

    HostValue operator()(const std::vector<std::string>& texts) const {
        const LocalFrame frame(env);
        if (threw(env)) return {};
        std::vector<jvalue> arguments;
        arguments.reserve(texts.size());
        for (const std::string& text : texts) arguments.push_back({.l = str2jstring(env, text)});

        const HostValue result = invoke(arguments.data());
        return threw(env) ? HostValue{} : result;
    }

    HostValue invoke(const jvalue* arguments) const {
        switch (resultKind) {
            case 'V': env->CallStaticVoidMethodA(type.get(), id, arguments); return {};
            case 'I': return int{env->CallStaticIntMethodA(type.get(), id, arguments)};
            case 'Z': return env->CallStaticBooleanMethodA(type.get(), id, arguments) != JNI_FALSE;
            default: {
                jobject string = env->CallStaticObjectMethodA(type.get(), id, arguments);
                return threw(env) ? HostValue{} : jstring2str(env, string);
            }
        }
    }
};

engine::HostMethod findMethod(JavaVM* machine, const engine::HostMethodName& name) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return {};

    jclass found = env->FindClass(name.className.c_str());
    if (threw(env)) return {};
    StaticMethod method{.env = env,
                        .type = {found, [env](jclass type) { env->DeleteLocalRef(type); }},
                        .id = env->GetStaticMethodID(found, name.method.c_str(), name.signature.c_str()),
                        .resultKind = name.signature.back()};
    if (threw(env)) return {};
    return method;
}

}  // namespace

std::string jstring2str(JNIEnv* env, jobject string) {
    if (!string) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env)) return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string text(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text.substr(0, text.find('\0'));
}

void installJavaMethods(JavaVM* machine) {
    engine::HostMethods::install(
        [machine](const engine::HostMethodName& name) { return findMethod(machine, name); });
}
