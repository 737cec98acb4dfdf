package com.brellix.zeko.share;

import com.brellix.zeko.HostThread;

/** Every share succeeds. */
public class ShareJNI {
    public static int shares = 0;

    public static void showShare() {
        ++shares;
        HostThread.runAndWait(ShareJNI::shareSuccessCallBack);
    }

    private static native void shareSuccessCallBack();
}
