#pragma once

#include <jni.h>

#include <string>

// Answers the engine's look-up with the static methods of the virtual machine's classes. No call
// leaves an exception pending or a local reference behind: a failed look-up is a missing method,
// and a method that throws answers nothing.
void installJavaMethods(JavaVM* machine);

// The string's UTF-8 bytes, up to its first zero character; a null string is empty.
std::string jstring2str(JNIEnv* env, jobject string);
