import java.nio.charset.StandardCharsets;

/** Runs the actions and questions of Probe.cpp inside the game's library. */
final class Probe {
    static {
        System.loadLibrary("starstair");
        System.loadLibrary("probe");
        run("watchLog");
    }

    private Probe() {}

    static native void run(String action);

    private static native byte[] answer(String question);

    /** The question "log" answers the lines since it was last asked, each ended by a bar. */
    static String ask(String question) {
        return new String(answer(question), StandardCharsets.UTF_8);
    }

    static void expect(String question, String expected) {
        String answer = ask(question);
        check(answer.equals(expected), question + " is \"" + answer + "\", not \"" + expected + "\"");
    }

    static void check(boolean holds, String otherwise) {
        if (!holds) throw new AssertionError(otherwise);
    }
}
