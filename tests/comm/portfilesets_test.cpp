/*
 * Tests that port settings saved to a project file by PortFileSets come back unchanged when the
 * file is loaded into a fresh PortList, apart from a URL port's password, which is written empty.
 * The fixture makes a directory under the system temp folder, named with the process id, and
 * removes it with all its contents when each test ends. Each test connects a FileLoad and a
 * PortList through a PortFileSets object before saving or loading. The second test writes a file
 * by hand to check that missing keys take defaults and that a password already in the file is
 * still read.
 */
#include "portfilesets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "comport.h"
#include "fileloader.h"
#include "portlist.h"
#include "terminal.h"
#include "udpport.h"
#include "urlport.h"

namespace gaugix {
namespace {

namespace fs = std::filesystem;

class PortFileSetsTest : public ::testing::Test {
  protected:
    PortFileSetsTest() {
        // The process id keeps test processes running at the same time from sharing one directory.
        dir = fs::temp_directory_path() / ("gaugix-ports-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = (dir / "ports.gaux").string();
    }
    // remove_all runs only after the test body, so ReadFile inside a test still finds the saved
    // file.
    ~PortFileSetsTest() override { fs::remove_all(dir); }

    // Reads the whole file in binary mode, so the CR LF line ends stay in the text and can be
    // searched for.
    std::string ReadFile() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string file;
    // The hub every list and port in a test is built on. Fixture members are destroyed after the
    // test body, so the hub outlives the lists made inside it.
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
};

TEST_F(PortFileSetsTest, RoundTripKeepsEverySettingButThePassword) {
    {
        // The inner scope destroys this list, loader and set once the file is saved, so the load
        // below starts from objects that never saw these ports.
        PortList ports(*hub);
        FileLoad fileLoad;
        // On load the test never calls the set itself: LoadProject alone must recreate the ports,
        // so the set has to exist before that call.
        PortFileSets sets(fileLoad, ports);
        // Add returns a base-class reference to the stored port; the cast reaches the fields of
        // the concrete type.
        auto& com = static_cast<ComPort&>(ports.Add(std::make_unique<ComPort>(*hub)));
        // Values other than the defaults (7 data bits, parity S, 2 stop bits), so a setting that
        // fell back to its default on load would show.
        com.Settings = {"/dev/ttyACM3", 9600, 7, 'S', 2};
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
        // Blocks collects the text blocks for the ports in the list; if the save fails, the test
        // stops here.
        ASSERT_TRUE(fileLoad.SaveProject(sets.Blocks(ports)));
    }
    const std::string text = ReadFile();
    // Each port block starts with its type tag on a line of its own, ended by CR LF.
    EXPECT_NE(text.find("GXCOMPORT\r\n"), std::string::npos);
    EXPECT_NE(text.find("parity \"S\""), std::string::npos);
    // The password key is still written, but with an empty value.
    EXPECT_NE(text.find("passwort \"\""), std::string::npos);
    EXPECT_EQ(text.find("geheim"), std::string::npos) << "the password never reaches the file";

    PortList ports(*hub);
    FileLoad fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    ASSERT_TRUE(fileLoad.LoadProject());
    // Ports load in the order they were saved, so index 0 is the serial port, 1 the UDP port and 2
    // the URL port.
    ASSERT_EQ(ports.Count(), 3);
    const auto& com = dynamic_cast<const ComPort&>(ports.At(0));
    EXPECT_EQ(com.Settings.portName, "/dev/ttyACM3");
    EXPECT_EQ(com.Settings.baud, 9600);
    EXPECT_EQ(com.Settings.dataBits, 7);
    EXPECT_EQ(com.Settings.parity, 'S');
    EXPECT_EQ(com.Settings.stopBits, 2);
    EXPECT_TRUE(com.Filter.FilterActive);
    EXPECT_EQ(com.Filter.Low, 100);
    EXPECT_EQ(com.Filter.High, 200);
    const auto& udp = dynamic_cast<const UdpPort&>(ports.At(1));
    EXPECT_TRUE(udp.Disabled);
    EXPECT_EQ(udp.OwnIP, "127.0.0.1");
    EXPECT_EQ(udp.OwnPort, "16000");
    EXPECT_EQ(udp.PeerIP(), "127.0.0.2");
    EXPECT_EQ(udp.PeerPort(), "16001");
    // The UDP port's filter was never set, so it loads inactive.
    EXPECT_FALSE(udp.Filter.FilterActive);
    const auto& url = dynamic_cast<const UrlPort&>(ports.At(2));
    EXPECT_EQ(url.Settings().url, "http://127.0.0.1:8080/cmd");
    EXPECT_EQ(url.Settings().userName, "anna");
    // Empty because only an empty password was saved.
    EXPECT_EQ(url.Settings().password, "");
    EXPECT_EQ(url.Settings().timeoutMs, 1500);
}

TEST_F(PortFileSetsTest, StoredPasswordIsStillReadAndDefaultsFillMissingKeys) {
    // Only the URL block has keys. The UDP and COM blocks are bare tags, so all of their settings
    // must come from defaults.
    std::ofstream(file, std::ios::binary) << "GXURLPORT\r\nurl \"http://127.0.0.1/\"\r\n"
                                             "passwort \"alt\"\r\nGXUDPPORT\r\nGXCOMPORT\r\n";
    PortList ports(*hub);
    FileLoad fileLoad;
    PortFileSets sets(fileLoad, ports);
    fileLoad.SetProjectFileName(file);
    ASSERT_TRUE(fileLoad.LoadProject());
    ASSERT_EQ(ports.Count(), 3);
    // A password present in the file is read, even though saving never writes one.
    EXPECT_EQ(dynamic_cast<const UrlPort&>(ports.At(0)).Settings().password, "alt");
    // The block had no timeout key, so the timeout takes its default of 60000.
    EXPECT_EQ(dynamic_cast<const UrlPort&>(ports.At(0)).Settings().timeoutMs, 60000);
    const auto& udp = dynamic_cast<const UdpPort&>(ports.At(1));
    EXPECT_EQ(udp.OwnPort, "15005");
    EXPECT_EQ(udp.PeerPort(), "15005");
    const auto& com = dynamic_cast<const ComPort&>(ports.At(2));
    EXPECT_EQ(com.Settings.baud, 115200);
    EXPECT_EQ(com.Settings.parity, 'N');
    // The serial port's filter bounds also take defaults, 50 and 999, although the filter itself
    // stays inactive.
    EXPECT_EQ(com.Filter.Low, 50);
    EXPECT_EQ(com.Filter.High, 999);
}

}  // namespace
}  // namespace gaugix
