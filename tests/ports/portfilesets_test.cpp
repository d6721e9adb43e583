/*
 * Checks that port settings survive being saved to a project file and loaded again. Each test
 * builds a PortList on the shared hub, a ProjectFile and a PortFileSets over both. It saves what
 * sets.Blocks(ports) returns, then loads the file with fresh objects and reads the ports back by
 * index. The written text is also searched for block headers and CRLF-ended key lines, to pin the
 * format and to show that passwords are read but never written.
 */
#include "ports/portfilesets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "comm/terminal.h"
#include "ports/mqttport.h"
#include "ports/portlist.h"
#include "ports/replay/replayport.h"
#include "ports/serialport.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "ports/urlport.h"
#include "project/projectfile.h"

namespace gaugix {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder and the path of a project file in it.
class PortFileSetsTest : public ::testing::Test {
  protected:
    PortFileSetsTest() {
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing one folder.
        dir = fs::temp_directory_path() / ("gaugix-ports-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = (dir / "ports.gaux").string();
    }
    // remove_all also deletes the files the tests write straight to disk, so no test sees what
    // another left behind.
    ~PortFileSetsTest() override { fs::remove_all(dir); }

    // Binary mode keeps the CRLF line ends, which the find checks match exactly.
    std::string ReadFile() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string file;
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
};

TEST_F(PortFileSetsTest, RoundTripKeepsEverySettingButThePassword) {
    {
        PortList ports(*hub);
        ProjectFile fileLoad;
        PortFileSets sets(fileLoad, ports);
        // Add returns the base port, and static_cast is valid because the object just added is a
        // SerialPort.
        auto& com = static_cast<SerialPort&>(ports.Add(std::make_unique<SerialPort>(*hub)));
        com.SetSettings({"/dev/ttyACM3", 9600, 7, 'S', 2});
        com.Filter.FilterActive = true;
        com.Filter.Low = 100;
        com.Filter.High = 200;
        auto& udp = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        udp.Disabled = true;
        udp.OwnIP = "127.0.0.1";
        udp.OwnPort = "16000";
        udp.SetPeer("127.0.0.2", "16001");
        auto& url = static_cast<UrlPort&>(ports.Add(std::make_unique<UrlPort>(*hub)));
        url.SetSettings({"http://127.0.0.1:8080/cmd", "anna", "geheim", 1500});
        fileLoad.SetProjectFileName(file);
        ASSERT_TRUE(fileLoad.SaveProject(sets.Blocks(ports)));
    }
    const std::string text = ReadFile();
    EXPECT_NE(text.find("GXCOMPORT\r\n"), std::string::npos);
    EXPECT_NE(text.find("parity \"S\""), std::string::npos);
    // The password key is still written, but with an empty value, so "geheim" appears nowhere in
    // the text.
    EXPECT_NE(text.find("passwort \"\""), std::string::npos);
    EXPECT_EQ(text.find("geheim"), std::string::npos) << "the password never reaches the file";

    PortList ports(*hub);
    ProjectFile fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    ASSERT_TRUE(fileLoad.LoadProject());
    // One port per block, in saved order: serial at 0, UDP at 1, URL at 2. dynamic_cast on a
    // reference throws if another type sits at an index, which fails the test.
    ASSERT_EQ(ports.Count(), 3);
    const auto& com = dynamic_cast<const SerialPort&>(ports.At(0));
    EXPECT_EQ(com.Settings().portName, "/dev/ttyACM3");
    EXPECT_EQ(com.Settings().baud, 9600);
    EXPECT_EQ(com.Settings().dataBits, 7);
    EXPECT_EQ(com.Settings().parity, 'S');
    EXPECT_EQ(com.Settings().stopBits, 2);
    EXPECT_TRUE(com.Filter.FilterActive);
    EXPECT_EQ(com.Filter.Low, 100);
    EXPECT_EQ(com.Filter.High, 200);
    const auto& udp = dynamic_cast<const UdpPort&>(ports.At(1));
    EXPECT_TRUE(udp.Disabled);
    EXPECT_EQ(udp.OwnIP, "127.0.0.1");
    EXPECT_EQ(udp.OwnPort, "16000");
    EXPECT_EQ(udp.PeerIP(), "127.0.0.2");
    EXPECT_EQ(udp.PeerPort(), "16001");
    // This filter was never switched on, so the serial port's filter did not carry over to the
    // next port.
    EXPECT_FALSE(udp.Filter.FilterActive);
    const auto& url = dynamic_cast<const UrlPort&>(ports.At(2));
    EXPECT_EQ(url.Settings().url, "http://127.0.0.1:8080/cmd");
    EXPECT_EQ(url.Settings().userName, "anna");
    EXPECT_EQ(url.Settings().password, "");
    EXPECT_EQ(url.Settings().timeoutMs, 1500);
}

// Counts occurrences, overlapping ones included, because the search resumes one past each hit. For
// example, Count("aaa", "aa") is 2.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(PortFileSetsTest, TcpAndMqttPortsRoundTripWithoutThePassword) {
    {
        PortList ports(*hub);
        ProjectFile fileLoad;
        PortFileSets sets(fileLoad, ports);
        auto& tcp = static_cast<TcpPort&>(ports.Add(std::make_unique<TcpPort>(*hub)));
        tcp.SetSettings({"board.local", 8023});
        tcp.Filter.FilterActive = true;
        tcp.Filter.High = 300;
        auto& mqtt = static_cast<MqttPort&>(ports.Add(std::make_unique<MqttPort>(*hub)));
        // The fields go host, port, client id, user, password, subscribe topic, publish topic, as
        // the checks below read them.
        mqtt.SetSettings(
            {"broker.lan", 8883, "werkbank", "anna", "geheim", "halle/+/aus", "halle/1/ein"});
        mqtt.AutoReconnect = true;
        // A port left at its defaults checks that empty and default values survive the round trip
        // too.
        ports.Add(std::make_unique<MqttPort>(*hub));  // defaults
        fileLoad.SetProjectFileName(file);
        ASSERT_TRUE(fileLoad.SaveProject(sets.Blocks(ports)));
    }
    const std::string text = ReadFile();
    // The TCP block is matched as one string, so its key order (disabled, host, port) is fixed. No
    // autoReconnect key follows because it is off.
    EXPECT_NE(text.find("GXTCPPORT\r\ndisabled false\r\nhost \"board.local\"\r\nport 8023\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "GXMQTTPORT\r\n"), 2u);
    EXPECT_EQ(text.find("geheim"), std::string::npos) << "the password never reaches the file";
    // Only the MQTT port at index 1 has it on, which is also why the TCP port loads with it false.
    EXPECT_EQ(Count(text, "autoReconnect"), 1u) << "written only where it is on";

    PortList ports(*hub);
    ProjectFile fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    ASSERT_TRUE(fileLoad.LoadProject());
    ASSERT_EQ(ports.Count(), 3);
    const auto& tcp = dynamic_cast<const TcpPort&>(ports.At(0));
    EXPECT_EQ(tcp.Settings().host, "board.local");
    EXPECT_EQ(tcp.Settings().port, 8023);
    EXPECT_TRUE(tcp.Filter.FilterActive);
    EXPECT_EQ(tcp.Filter.High, 300);
    EXPECT_FALSE(tcp.AutoReconnect);
    const auto& mqtt = dynamic_cast<const MqttPort&>(ports.At(1));
    const MqttPort::Config c = mqtt.Settings();
    EXPECT_EQ(c.host, "broker.lan");
    EXPECT_EQ(c.port, 8883);
    EXPECT_EQ(c.clientId, "werkbank");
    EXPECT_EQ(c.userName, "anna");
    EXPECT_EQ(c.password, "");
    EXPECT_EQ(c.subscribeTopic, "halle/+/aus");
    EXPECT_EQ(c.publishTopic, "halle/1/ein");
    EXPECT_TRUE(mqtt.AutoReconnect);
    // A default Config built here keeps the check independent of what the default topic actually
    // is.
    const MqttPort::Config defaults;
    EXPECT_EQ(dynamic_cast<const MqttPort&>(ports.At(2)).Settings().clientId, "");
    EXPECT_EQ(dynamic_cast<const MqttPort&>(ports.At(2)).Settings().subscribeTopic,
              defaults.subscribeTopic);
}

// A replay port keeps its file (by its bare name, found in the project's folder), its port
// filter, speed and "Endlos"; a speed the port does not offer and a negative filter read as the
// defaults.
TEST_F(PortFileSetsTest, ReplayPortsRoundTripAndRefuseSpeedsTheyDoNotOffer) {
    {
        PortList ports(*hub);
        ProjectFile fileLoad;
        PortFileSets sets(fileLoad, ports);
        auto& replay = static_cast<ReplayPort&>(ports.Add(std::make_unique<ReplayPort>(*hub)));
        // The fields are file, port filter, speed and loop. The text check below expects kFastest
        // to be written as speed 0.
        replay.SetSettings({"lauf.txt", 2, ReplayPort::kFastest, true});
        ports.Add(std::make_unique<ReplayPort>(*hub));  // defaults
        fileLoad.SetProjectFileName(file);
        ASSERT_TRUE(fileLoad.SaveProject(sets.Blocks(ports)));
    }
    const std::string text = ReadFile();
    EXPECT_NE(text.find("GXREPLAYPORT\r\ndisabled false\r\nfile \"lauf.txt\"\r\nportFilter 2\r\n"
                        "speed 0\r\nloop true\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "GXREPLAYPORT\r\n"), 2u);

    PortList ports(*hub);
    ProjectFile fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    // The trailing slash matters: FilePath joins this folder and the bare name "lauf.txt" into
    // dir/lauf.txt.
    fileLoad.SetProjectPath(dir.string() + "/");
    ASSERT_TRUE(fileLoad.LoadProject());
    ASSERT_EQ(ports.Count(), 2);
    const auto& replay = dynamic_cast<const ReplayPort&>(ports.At(0));
    EXPECT_EQ(replay.Settings(), (ReplayPort::Config{"lauf.txt", 2, ReplayPort::kFastest, true}));
    EXPECT_EQ(replay.FilePath(), (dir / "lauf.txt").string());
    EXPECT_EQ(dynamic_cast<const ReplayPort&>(ports.At(1)).Settings(), ReplayPort::Config{});

    // Each case is a hand-written block with its expected loaded Config. Speed 3 and filter -4
    // fall back to the defaults 0 and 1. Speed 10 and filter 7 are kept. Non-numeric speed and
    // loop values fall back to defaults. Keys a case leaves out also take their defaults.
    const struct {
        const char* keys;
        ReplayPort::Config read;
    } cases[] = {
        {"speed 3\r\nportFilter -4\r\n", {"", 0, 1, false}},
        {"speed 10\r\nportFilter 7\r\n", {"", 7, 10, false}},
        {"speed zehn\r\nloop vielleicht\r\n", {"", 0, 1, false}},
    };
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is loaded.
        std::ofstream(file, std::ios::binary) << "GXREPLAYPORT\r\n" << c.keys;
        PortList more(*hub);
        ProjectFile moreLoad;
        PortFileSets moreSets(moreLoad, more);
        moreLoad.SetProjectFileName(file);
        // Values that are not offered or not parsable do not fail the load; the port simply keeps
        // its defaults.
        ASSERT_TRUE(moreLoad.LoadProject()) << c.keys;
        ASSERT_EQ(more.Count(), 1) << c.keys;
        EXPECT_EQ(dynamic_cast<const ReplayPort&>(more.At(0)).Settings(), c.read) << c.keys;
    }
}

// A project that never used the option loads and saves to the same bytes.
TEST_F(PortFileSetsTest, ProjectsWithoutReconnectSaveByteIdentical) {
    // Three blocks with hardly any keys (the UDP block has none), and no autoReconnect key
    // anywhere.
    const std::string before =
        "GXCOMPORT\r\nport \"/dev/ttyUSB1\"\r\nGXUDPPORT\r\nGXURLPORT\r\nurl \"http://x/\"\r\n";
    std::string first;
    // Round 0 loads the hand-made text and saves it. Round 1 loads that output and saves again.
    // The two saves are compared, not the input, because the first save adds default keys.
    for (int round = 0; round < 2; ++round) {
        {
            if (round == 0) std::ofstream(file, std::ios::binary) << before;
            PortList ports(*hub);
            ProjectFile fileLoad;
            PortFileSets sets(fileLoad, ports);
            fileLoad.SetProjectFileName(file);
            ASSERT_TRUE(fileLoad.LoadProject());
            ASSERT_TRUE(fileLoad.SaveProject(sets.Blocks(ports)));
        }
        if (round == 0) first = ReadFile();
    }
    EXPECT_EQ(ReadFile(), first);
    EXPECT_EQ(first.find("autoReconnect"), std::string::npos);
    // Each of the three ports gains a filterBounds line with the default bounds 50 and 999, the
    // same values the last test reads back.
    EXPECT_EQ(Count(first, "filterBounds x=50 y=999\r\n"), 3u) << first;
}

TEST_F(PortFileSetsTest, StoredPasswordIsStillReadAndDefaultsFillMissingKeys) {
    // An older file that still holds a password under "passwort". The UDP and serial blocks have
    // no keys, so every value they load is a default.
    std::ofstream(file, std::ios::binary) << "GXURLPORT\r\nurl \"http://127.0.0.1/\"\r\n"
                                             "passwort \"alt\"\r\nGXUDPPORT\r\nGXCOMPORT\r\n";
    PortList ports(*hub);
    ProjectFile fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    ASSERT_TRUE(fileLoad.LoadProject());
    ASSERT_EQ(ports.Count(), 3);
    EXPECT_EQ(dynamic_cast<const UrlPort&>(ports.At(0)).Settings().password, "alt");
    // The timeout missing from the URL block defaults to 60000 ms.
    EXPECT_EQ(dynamic_cast<const UrlPort&>(ports.At(0)).Settings().timeoutMs, 60000);
    const auto& udp = dynamic_cast<const UdpPort&>(ports.At(1));
    EXPECT_EQ(udp.OwnPort, "15005");
    EXPECT_EQ(udp.PeerPort(), "15005");
    const auto& com = dynamic_cast<const SerialPort&>(ports.At(2));
    EXPECT_EQ(com.Settings().baud, 115200);
    EXPECT_EQ(com.Settings().parity, 'N');
    EXPECT_EQ(com.Filter.Low, 50);
    EXPECT_EQ(com.Filter.High, 999);
}

}  // namespace
}  // namespace gaugix
