package com.brellix.zeko;

/** A real host answers from threads of its own, never from the game's. */
public class HostThread {
    public static void runAndWait(Runnable work) {
        Thread thread = new Thread(work);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            throw new IllegalStateException(interrupted);
        }
    }
}
