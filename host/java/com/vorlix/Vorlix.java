package com.vorlix;

/**
 * What the game asks of its host. This host has no ads, videos or web pages, and leaves their
 * methods out: the game takes a missing method for a service that is not on offer.
 */
public final class Vorlix {
    private Vorlix() {}

    public static String c2d_get_game_version() {
        return Version.NAME;
    }

    public static String c2d_get_game_code() {
        return Version.CODE;
    }

    public static String c2d_get_umeng_channel() {
        return "java";
    }

    /** Not 0: the game asks the player itself, and then ends. */
    public static int c2d_getExitway() {
        return 1;
    }
}
