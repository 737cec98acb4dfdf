package com.brellix.zeko.share;

public class ShareJNI {
    public static native void shareSuccessCallBack();
}
