package com.vorlix;

/** What the host tells the game once the player comes back from one of the host's own screens. */
public final class Base {
    private Base() {}

    /** A rewarded video has been watched to its end. */
    public static native void cTvCallBack();

    /** The player has rated the game, and is not to be asked again. */
    public static native void comment();
}
