package com.brellix.zeko.ktplay;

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

    public static native int getHeroFightScore();
    public static native void createRankingScene(List<Row> world, Row ownWorld, List<Row> friends, Row ownFriend);
}
