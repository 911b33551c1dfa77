package com.vorlix;

/**
 * Tells the game who is playing. This host has no identity service: it reports the system property
 * "starstair.player", one of the three states below, and takes the player for an adult without it.
 */
public final class RealNameSystem {
    public static final int NOT_VERIFIED = -1;
    public static final int MINOR = 0;
    public static final int ADULT = 1;

    private RealNameSystem() {}

    public static void getCertificationInfo() {
        certificationInfoCall(0, Integer.getInteger("starstair.player", ADULT));
    }

    /** There is no dialog to show, so the player stays unverified. */
    public static void showRealNameBox() {}

    /** The player's state; the game ignores it unless the code is 0. */
    public static native void certificationInfoCall(int code, int status);

    /** The dialog has closed. True: apply the rules at once. False: the player is an adult. */
    public static native void realNameBoxCall(boolean result);
}
