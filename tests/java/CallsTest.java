import com.vorlix.Vorlix;
import java.util.List;

/** Every kind of call from the library to Java. An exception left pending would surface here. */
public final class CallsTest {
    public static void main(String[] arguments) {
        Probe.expect("exitway", "-2147483648");
        Probe.expect("canShowTV", "yes");
        Probe.expect("channel", "渠道𠮷");
        Probe.expect("version", "1.0");
        Probe.expect("code", "");
        Probe.expect("serial", "");

        Probe.run("showBanner");
        Probe.run("writePreferences");
        Probe.run("alert");
        Probe.check(Vorlix.received.equals(List.of("banner", "星阶𠮷", "提示/not UTF-8: \ufffd")),
                "Java received " + Vorlix.received);

        // These four throw.
        Probe.expect("levelShow", "-1");
        Probe.expect("freeCoin", "no");
        Probe.expect("macId", "");
        Probe.run("hideBanner");

        Probe.ask("log");
        Probe.expect("showGift", "-1");
        Probe.expect("log", "c2d_getShowGift|c2d_getShowGift 此函数不存在|");

        Probe.run("callOften");
    }
}
