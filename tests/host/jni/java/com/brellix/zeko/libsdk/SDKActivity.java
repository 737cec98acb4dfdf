package com.brellix.zeko.libsdk;

import java.util.ArrayList;
import java.util.List;

/** Notes what the game asks of it. It has no closeBannerAD, and its about box is broken. */
public class SDKActivity {
    public static final String CHANNEL = "霁川渠道😀";
    public static final List<String> calls = new ArrayList<>();

    public static boolean isNeedShowSPLogo() { return true; }
    public static boolean isUseSDK_MoreGame() { return true; }
    public static boolean isUseSDK_ExitGame() { return true; }
    public static int isMusicEnabled() { return 0; }
    public static String getChannelID() { return CHANNEL; }

    public static void showBannerAD() { calls.add("banner"); }
    public static void toMoreGame() { calls.add("more games"); }
    public static void exitGame() { calls.add("exit"); }
    public static void showAboutDialog() { throw new UnsupportedOperationException(); }
    public static void onTCEvent(String event, String label) { calls.add(event + "|" + label); }
    public static void onTCEvent(String event, String label, String value) { calls.add(event + "|" + label + "|" + value); }
}
