// Everything that Java calls. The declarations are generated from the Java classes, with C linkage.
#include <algorithm>
#include <memory>
#include <optional>

#include "JavaMethods.h"
#include "com_vorlix_Base.h"
#include "com_vorlix_RealNameSystem.h"
#include "com_vorlix_Renderer.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Store.h"
#include "platform/RealNameSystem.h"
#include "platform/Vorlix_android.h"
#include "shell/AppDelegate.h"

using engine::director;

namespace {

// Both are null until the surface has been created.
struct Game {
    // Made by the first nativeInit that is given a usable size, and kept when the surface is
    // created again.
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Application> application;
};

Game& game() {
    return engine::immortal<Game>();
}

// Serves the log only and changes no setting. Dividing the height by the width's scale gives it in
// design units, which are then held between the short and the tall layout.
void logSurface(int width, int height) {
    const auto scale = static_cast<float>(static_cast<double>(width) / AppDelegate::kDesignWidth);
    const float scaledHeight = std::clamp<float>(static_cast<float>(height) / scale,
                                                 AppDelegate::kShortHeight, AppDelegate::kTallHeight);
    engine::log("%d,%d,%f,%d", width, height, scale, static_cast<int>(scaledHeight));
}

// The codes come from the constants of the Java class. Any other action gives nothing, and
// nativeTouch then drops the event.
std::optional<engine::TouchPhase> phaseOf(jint action) {
    switch (action) {
        case com_vorlix_Renderer_TOUCH_DOWN: return engine::TouchPhase::Began;
        case com_vorlix_Renderer_TOUCH_MOVE: return engine::TouchPhase::Moved;
        case com_vorlix_Renderer_TOUCH_UP: return engine::TouchPhase::Ended;
        case com_vorlix_Renderer_TOUCH_CANCEL: return engine::TouchPhase::Cancelled;
        default: return std::nullopt;
    }
}

}  // namespace

// The virtual machine calls this when it loads the library, so the look-up is in place before any
// entry below can run. The version returned is the one findMethod asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    installJavaMethods(machine);
    return JNI_VERSION_1_4;
}

// True only if the store opened fully; a save in use elsewhere counts as a failure too.
jboolean Java_com_vorlix_Renderer_nativeOpen(JNIEnv* env, jclass, jstring assetFolder, jstring saveFolder) {
    engine::files::setAssetFolders({jstring2str(env, assetFolder)});
    return engine::store().open(jstring2str(env, saveFolder)) == engine::Store::Opened::Yes;
}

void Java_com_vorlix_Renderer_nativeInit(JNIEnv* env, jclass, jint width, jint height) {
    // A later call means that the surface was made anew. The game goes on where it was: only its
    // textures are loaded again, and the new width and height are ignored.
    if (game().renderer) {
        game().renderer->reloadTextures();
        engine::postNotification("event_come_to_foreground");
        return;
    }
    // A side of zero or less leaves the renderer null, which leads to the exception below.
    if (width > 0 && height > 0) game().renderer = engine::Renderer::offscreen(width, height);
    if (!game().renderer) {
        // ThrowNew only marks the exception as pending and C++ carries on, so the return is
        // needed. Java sees the exception once this function is left.
        env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no surface of that size");
        return;
    }
    logSurface(width, height);
    // The frame size, the sound device and the random seed are set before the application starts,
    // so that its start can rely on them.
    director().setFrameSize({width, height});
    engine::audio().openDevice();
    engine::random::seed(engine::random::entropy());
    game().application = std::make_unique<AppDelegate>();
    // Ending the director makes nativeFrame answer false from the first frame on.
    if (!game().application->applicationStarted()) director().end();
}

jboolean Java_com_vorlix_Renderer_nativeFrame(JNIEnv* env, jclass, jdouble elapsedSeconds, jintArray pixels) {
    // False tells the caller that there is no game to run: either none has started or it has
    // ended.
    if (!game().application || director().hasEnded()) return JNI_FALSE;
    director().step(elapsedSeconds);
    // Without an array the game moves on by the elapsed time but draws nothing.
    if (pixels) {
        director().draw(*game().renderer);
        const std::vector<std::uint32_t> drawn = game().renderer->pixels();
        // The array must hold at least as many elements as the picture has pixels; a shorter one
        // gets nothing and leaves a Java exception pending. Both integer types have 32 bits, so
        // the colours cross bit for bit.
        env->SetIntArrayRegion(pixels, 0, static_cast<jsize>(drawn.size()),
                               reinterpret_cast<const jint*>(drawn.data()));
    }
    return JNI_TRUE;
}

void Java_com_vorlix_Renderer_nativeTouch(JNIEnv*, jclass, jint action, jfloat x, jfloat y) {
    const engine::Size frame = director().frameSize();
    const engine::Size design = director().designSize();
    if (const auto phase = phaseOf(action)) {
        // Java counts y from the top and the game from the bottom. With a frame of 720x1280 and a
        // design of 640x1136, a touch at (360, 320) becomes (320, 852).
        director().touch(*phase, {x / frame.width * design.width, (1 - y / frame.height) * design.height});
    }
}

jboolean Java_com_vorlix_Renderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    switch (keyCode) {
        case com_vorlix_Renderer_KEY_BACK: director().pressKey(engine::Key::Back); return JNI_TRUE;
        case com_vorlix_Renderer_KEY_MENU: director().pressKey(engine::Key::Menu); return JNI_TRUE;
        // False says that the key was not used, so the caller can treat it in its own way.
        default: return JNI_FALSE;
    }
}

void Java_com_vorlix_Renderer_nativePause(JNIEnv*, jclass) {
    // Java may pause or resume before the first surface exists, when there is no application to
    // tell.
    if (game().application) game().application->enteredBackground();
}

void Java_com_vorlix_Renderer_nativeResume(JNIEnv*, jclass) {
    if (game().application) game().application->enteringForeground();
}

void Java_com_vorlix_Base_cTvCallBack(JNIEnv*, jclass) {
    Vorlix_android::onVideoWatched();
}

void Java_com_vorlix_Base_comment(JNIEnv*, jclass) {
    Vorlix_android::onRated();
}

void Java_com_vorlix_RealNameSystem_certificationInfoCall(JNIEnv*, jclass, jint code, jint status) {
    RealNameSystem::certificationInfoCall(code, status);
}

void Java_com_vorlix_RealNameSystem_realNameBoxCall(JNIEnv*, jclass, jboolean result) {
    // Any value but zero counts as true, whatever number the jboolean holds.
    RealNameSystem::realNameBoxCall(result != JNI_FALSE);
}
