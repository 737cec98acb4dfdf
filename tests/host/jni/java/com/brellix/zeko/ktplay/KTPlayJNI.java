package com.brellix.zeko.ktplay;

import com.brellix.zeko.HostThread;
import java.util.ArrayList;
import java.util.List;

public class KTPlayJNI {
    public static class Row {
        private final String nickname;
        private final long rank;

        public Row(String nickname, long rank) {
            this.nickname = nickname;
            this.rank = rank;
        }

        public String getHeaderUrl() { return null; }
        public String getNickname() { return nickname; }
        public int getGender() { return 1; }
        public String getScore() { return "98765"; }
        public long getRank() { return rank; }
    }

    /** More rows than JNI has local references for, a null one, and an own rank that needs more than 32 bits. */
    public static void showKTLeaderBoard() {
        List<Row> world = new ArrayList<>(List.of(new Row("天下第一", 1), new Row("剑客😀𠮷", 2)));
        world.add(null);
        while (world.size() < 60) world.add(new Row("路人" + (world.size() + 1), world.size() + 1));
        Row ownWorld = new Row("灵炙🔥", (5L << 32) + 4242);
        HostThread.runAndWait(() -> createRankingScene(world, ownWorld, List.of(new Row("故人", 1)), new Row("灵寒", 31)));
    }

    public static native int getHeroFightScore();
    private static native void createRankingScene(List<Row> world, Row ownWorld, List<Row> friends, Row ownFriend);
}
