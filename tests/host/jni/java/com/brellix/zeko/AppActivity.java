package com.brellix.zeko;

import com.brellix.zeko.ktplay.KTPlayJNI;
import com.brellix.zeko.libsdk.SDKActivity;
import java.io.File;
import java.nio.file.Files;
import java.util.List;

/** A small host that plays the real game through the bridge. Arguments: the library and the assets' folder. */
public class AppActivity {
    private static native boolean isCoverBaseDBData();

    private static native void open(String resources, String userDir);
    private static native void play(String script);
    private static native void echoChannel();
    private static native void close();

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        File userDir = Files.createTempDirectory("zeko2-java").toFile();
        open(arguments[1], userDir.getPath());
        try {
            startUp();
            useTheTitleScreen();
        } finally {
            close();
            for (File file : userDir.listFiles()) file.delete();
            userDir.delete();
        }
    }

    private static void startUp() {
        check(isCoverBaseDBData(), "a new install wants the game data");
        play("include saves/after-tutorial.play\n start\n run 5.5\n until LogoScene 0\n until LoginScene");
        check(!isCoverBaseDBData(), "an upgraded one does not");
        play("expect-default isCanPlayBackGroundMusic true");
        expectCalls("banner", "登录游戏|成功登录游戏|登录时间-2026年03月04日12:00:");
        check(KTPlayJNI.getHeroFightScore() > 0, "the heroes have a fighting value");
    }

    private static void useTheTitleScreen() {
        play("tap btAbout\n tap btMoreGame\n key escape\n gone ExitDialog 0");
        echoChannel();
        expectCalls("more games", "exit", "channel|" + SDKActivity.CHANNEL);
    }

    /** The calls since the last look must begin with these texts, in this order. */
    private static void expectCalls(String... expected) {
        List<String> calls = SDKActivity.calls;
        boolean same = calls.size() == expected.length;
        for (int i = 0; same && i < expected.length; ++i) same = calls.get(i).startsWith(expected[i]);
        check(same, "the game called " + calls);
        calls.clear();
    }

    private static void check(boolean holds, String claim) {
        if (!holds) throw new AssertionError(claim);
    }
}
