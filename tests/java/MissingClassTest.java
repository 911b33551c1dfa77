/** Runs with none of the host's classes on the class path. */
public final class MissingClassTest {
    public static void main(String[] arguments) {
        Probe.expect("exitway", "-1");
        Probe.run("showBanner");
        Probe.expect("log",
                "c2d_getExitway|c2d_getExitway 此函数不存在|try to c2d_ShowBanner|c2d_ShowBanner not found|");
        Probe.expect("canShowTV", "no");
        Probe.expect("channel", "");
        Probe.run("callOften");
    }
}
