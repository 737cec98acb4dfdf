package com.brellix.zeko;

import com.brellix.zeko.ktplay.KTPlayJNI;
import com.brellix.zeko.libsdk.SDKActivity;
import com.brellix.zeko.share.ShareJNI;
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
            openTheLeaderboard();
            shareTwice();
        } finally {
            close();
            for (File file : userDir.listFiles()) file.delete();
            userDir.delete();
        }
    }

    private static void startUp() {
        check(isCoverBaseDBData(), "a new install wants the game data");
        play("include saves/mid-game.play\n include saves/after-tutorial.play\n start\n run 5.5\n until LogoScene 0\n until LoginScene");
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

    private static void openTheLeaderboard() {
        KTPlayJNI.showKTLeaderBoard();
        play("run 1\n gone RankingScene 0");

        play("tap btStartGame\n until MainScene\n run 1\n gone RankingScene 0\n tap btTop\n until RankingScene 1");
        expectShown("itemListView", "天下第一", "剑客😀𠮷", "路人60", "98765");
        expectShown("myRankingPanel", "灵炙🔥", "4242");
        play("tap btFriendRanking\n gone text=天下第一 0");
        expectShown("itemListView", "故人");
        expectShown("myRankingPanel", "灵寒", "31");
        play("key escape\n gone RankingScene 1\n run 1");
    }

    private static void shareTwice() {
        play("tap btActivity\n tap itemButton#1");
        play("until text=成功分享游戏 1\n tap IconTipDialog/btDo\n tap itemButton#1\n run 1\n gone IconTipDialog 0");
        check(ShareJNI.shares == 2, "both taps reached the host");
        // The save began with 800 ingots and no boost.
        play("expect \"select ingotValue from userdata\" 810");
        play("expect \"select count from userpropsdata where propsID = 302\" 300");
    }

    private static void expectShown(String panel, String... texts) {
        for (String text : texts) play("until " + panel + "/text=" + text + " 0");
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
