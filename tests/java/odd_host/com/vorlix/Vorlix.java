package com.vorlix;

import java.util.ArrayList;
import java.util.List;

/** A host that answers in every way that a host can, well and badly. */
public final class Vorlix {
    public static final List<String> received = new ArrayList<>();

    private Vorlix() {}

    public static int c2d_getExitway() { return Integer.MIN_VALUE; }
    public static boolean c2d_canshowTV() { return true; }
    public static String c2d_get_umeng_channel() { return "渠道𠮷"; }
    public static String c2d_get_game_version() { return "1.0\0hidden"; }
    public static String c2d_get_game_code() { return ""; }
    public static String c2d_get_serial() { return null; }

    public static void c2d_ShowBanner() { received.add("banner"); }
    public static void c2d_write_preferences(String text) { received.add(text); }
    public static void c2d_msgbox(String title, String text) { received.add(title + "/" + text); }

    public static int c2d_levelShow() { throw new IllegalStateException(); }
    public static boolean c2d_freeCoin() { throw new IllegalStateException(); }
    public static String c2d_get_mac_id() { throw new IllegalStateException(); }
    public static void c2d_HideBanner() { throw new IllegalStateException(); }
}
