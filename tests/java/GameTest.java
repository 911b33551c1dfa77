import com.vorlix.Base;
import com.vorlix.RealNameSystem;
import com.vorlix.Renderer;
import java.io.File;
import java.nio.file.Files;
import java.util.Arrays;

/** The game under the real host classes: every entry and every callback. Takes the asset folder. */
public final class GameTest {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 800;

    public static void main(String[] arguments) throws Exception {
        File save = Files.createTempDirectory("starstair").toFile();
        try {
            Probe.expect("channel", "java");
            Probe.check(!Renderer.nativeFrame(0, null), "a frame ran before the start");
            Probe.check(Renderer.nativeOpen(arguments[0], save.getPath()), "the save is in use");
            reachesTheTitle();
            survivesALostSurface();
            takesTouchesAndKeys();
            takesCallbacks();
            Probe.check(Renderer.nativeOpen(arguments[0], save.getPath()), "the save is in use");
            Probe.expect("mayAskForRating", "0");
            Probe.run("quit");
            Probe.check(!Renderer.nativeFrame(0, null), "the game runs on after its end");
        } finally {
            for (File file : save.listFiles()) file.delete();
            save.delete();
        }
    }

    private static void reachesTheTitle() {
        Probe.ask("log");
        Renderer.nativeInit(WIDTH, HEIGHT);
        Probe.check(Probe.ask("log").startsWith("480,800,0.750000,1066|"), "the surface was not logged");
        play(1);
        Renderer.nativePause();
        play(5);
        Renderer.nativeResume();
        expectLayer("logoLayer");
        play(5);
        expectLayer("CGameBeginLayer");
        Probe.check(Probe.ask("log").contains("GlobalSchedule().stop()"), "the title did not ask who is playing");
    }

    private static void survivesALostSurface() {
        int[] before = picture();
        String layers = Probe.ask("layers");
        Probe.ask("log");
        Renderer.nativeInit(WIDTH, HEIGHT);
        Probe.expect("log", "saw the surface|");
        Probe.check(Arrays.equals(picture(), before), "the picture changed");
        Probe.expect("layers", layers);
    }

    private static void takesTouchesAndKeys() {
        Probe.run("listen");
        play(0.1);
        Probe.ask("log");
        Renderer.nativeTouch(Renderer.TOUCH_DOWN, 0, 0);
        Renderer.nativeTouch(Renderer.TOUCH_MOVE, 120, 600);
        Renderer.nativeTouch(Renderer.TOUCH_UP, WIDTH, HEIGHT);
        play(0.1);
        Renderer.nativeTouch(Renderer.TOUCH_DOWN, 240, 400);
        Renderer.nativeTouch(Renderer.TOUCH_CANCEL, 240, 400);
        Probe.expect("log", "began 0,1136|moved 160,284|ended 640,0|began 320,568|cancelled 320,568|");

        Renderer.nativePause();
        Renderer.nativeKeyDown(Renderer.KEY_MENU);
        Renderer.nativeResume();
        Probe.check(Renderer.nativeKeyDown(Renderer.KEY_BACK), "the back key was refused");
        Probe.check(Renderer.nativeKeyDown(Renderer.KEY_MENU), "the menu key was refused");
        Probe.check(!Renderer.nativeKeyDown(24), "the volume key was taken");
        play(0.1);
        Probe.expect("log", "back|menu|");
    }

    private static void takesCallbacks() {
        Base.cTvCallBack();
        Probe.expect("log", "try to Java_com_vorlix_Base_cTvCallBack|saw the video|");
        Base.comment();

        RealNameSystem.certificationInfoCall(1, RealNameSystem.NOT_VERIFIED);
        Probe.expect("log", "");
        System.setProperty("starstair.player", "" + RealNameSystem.NOT_VERIFIED);
        RealNameSystem.getCertificationInfo();
        Probe.expect("log", "GlobalSchedule()|");
        for (int second = 0; second <= 3600; ++second) Renderer.nativeFrame(1, null);
        expectLayer("RealNameSystem");

        RealNameSystem.realNameBoxCall(true);
        Probe.expect("log", "");
        RealNameSystem.realNameBoxCall(false);
        Probe.expect("log", "GlobalSchedule().stop()|GlobalSchedule().~()|");
        Probe.check(Arrays.stream(picture()).anyMatch(pixel -> pixel == 0xffffffff), "the box shows no text");
    }

    private static void play(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Probe.check(Renderer.nativeFrame(1.0 / 60, null), "the game has ended");
        }
    }

    private static int[] picture() {
        int[] pixels = new int[WIDTH * HEIGHT];
        Renderer.nativeFrame(0, pixels);
        return pixels;
    }

    private static void expectLayer(String name) {
        String layers = Probe.ask("layers");
        Probe.check(layers.contains(name), "no " + name + " among " + layers);
    }
}
