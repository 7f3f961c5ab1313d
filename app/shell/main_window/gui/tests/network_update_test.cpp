/*
 * Runs the antenna database update and the web client over real sockets against a small server in
 * the same process. The server answers from its pages table, where the fixture puts version 1.2.4
 * and an archive, while the edition folder starts at 1.2.3. Tests alter the pages, queue the
 * user's Yes, call UpdateDBs and compare files, prompts and label texts. The server's handlers run
 * on the test's thread, so a client call must keep events turning while it waits or no answer
 * would come.
 */
#include "download_port.h"
#include "help_fixture.h"
#include "qt_web_client.h"
#include "scripted_prompter.h"
#include "zip_builder.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// An HTTP server on 127.0.0.1 answering each path from a table: a whole body, fewer bytes than it
// announces, or nothing at all.
class LoopbackServer : public QTcpServer {
public:
  enum class Mode { Whole, Short, Silent };
  struct Page {
    QByteArray body;
    Mode mode = Mode::Whole;
  };
  // Port 0 lets the system pick a free port, so runs side by side do not collide; base() reads
  // back the one chosen.
  LoopbackServer() { listen(QHostAddress::LocalHost, 0); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(serverPort()) + "/"; }
  std::map<QByteArray, Page> pages;

protected:
  void incomingConnection(qintptr handle) override {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(handle);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // The path is the second word of the request line: "GET /slow HTTP/1.1" gives "/slow". With
      // fewer words value(1) is empty, which matches no page here and ends as a 404.
      const QByteArray path = socket->readAll().split(' ').value(1);
      const auto it = pages.find(path);
      if (it == pages.end()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      } else if (it->second.mode == Mode::Silent) {
        // Neither writes nor disconnects, so the client gets out only through its own timeout.
        return;
      } else {
        const QByteArray& body = it->second.body;
        // The announced length is that of the whole body even in Short mode: a body of 300 bytes
        // announces 300, sends 150 and closes.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" +
                      (it->second.mode == Mode::Short ? body.left(body.size() / 2) : body));
      }
      socket->flush();
      socket->disconnectFromHost();
    });
  }
};

class Label : public SplashProgress {
public:
  void ShowLabel(const std::string& text) override { shown.push_back(text); }
  void HideLabel() override {}
  std::vector<std::string> shown;
};

struct Loopback : ::testing::Test {
  Loopback()
      : ed("network_update"), port(control),
        update(prompter, web, port, label, {server.base(), "", 2000}, "TORVALEER", ed.path()) {
    ed.write("AntennasDB/antDBVersion.ver", "1.2.3\r\n");
    ed.write("AntennasDB/a.db", "old");
    server.pages["/download/antDBVersion.ver"] = {"1.2.4\r\n"};
    EXPECT_TRUE(WriteZip(ed.dir / "good.zip", {{"AntennasDB/a.db", std::string(50000, 'n')}}));
    server.pages["/download/AntennaDB/AntennasDB.zip"] = {QByteArray::fromStdString(ed.read("good.zip"))};
  }
  // A failed update must leave the old version, the old data and no downloaded archive behind.
  void expectOld() {
    EXPECT_EQ(ed.read("AntennasDB/antDBVersion.ver"), "1.2.3\r\n");
    EXPECT_EQ(ed.read("AntennasDB/a.db"), "old");
    EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB.zip"));
  }
  // Declaration order counts: server has to be listening before update is built, because base()
  // puts its port into the address, and update comes last as it uses the members above it.
  EditionFolder ed;
  LoopbackServer server;
  QtWebClient web;
  ctlDownload control;
  DownloadControlPort port;
  ScriptedPrompter prompter;
  Label label;
  DatabaseUpdate update;
};

TEST_F(Loopback, AGoodArchiveIsInstalledAndTheVersionWrittenLast) {
  prompter.answerQuestion(PromptAnswer::Yes);
  update.UpdateDBs(1);
  // Two prompts are expected, the question and the result; the assertion also guards the index
  // below.
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[1].text, " Antenna database was successfully updated.");
  EXPECT_EQ(ed.read("AntennasDB/a.db"), std::string(50000, 'n'));
  EXPECT_EQ(ed.read("AntennasDB/antDBVersion.ver"), "1.2.4\r\n");
  EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB.zip"));
  EXPECT_NE(std::find(label.shown.begin(), label.shown.end(), "Downloaded: 100.0%"), label.shown.end());
}

TEST_F(Loopback, FailedPartialOrSilentDownloadsChangeNothing) {
  struct Case {
    const char* what;
    LoopbackServer::Mode mode;
    bool missing;
  };
  const Case kCases[] = {{"missing", LoopbackServer::Mode::Whole, true},
                         {"partial", LoopbackServer::Mode::Short, false},
                         {"silent", LoopbackServer::Mode::Silent, false}};
  update.DownloadTimeoutMs = 1500;
  // A copy, not a reference, because each pass overwrites the page and the first one erases it.
  const auto good = server.pages["/download/AntennaDB/AntennasDB.zip"];
  for (const Case& c : kCases) {
    server.pages["/download/AntennaDB/AntennasDB.zip"] = {good.body, c.mode};
    if (c.missing) server.pages.erase("/download/AntennaDB/AntennasDB.zip");
    // Prompts pile up over the passes, so each pass counts its two from here.
    const size_t before = prompter.prompts().size();
    prompter.answerQuestion(PromptAnswer::Yes);
    QElapsedTimer clock;
    clock.start();
    update.UpdateDBs(1);
    EXPECT_LT(clock.elapsed(), 10000) << c.what;
    ASSERT_EQ(prompter.prompts().size(), before + 2) << c.what;
    EXPECT_NE(prompter.prompts().back().text.find("FileDownload_Finished"), std::string::npos) << c.what;
    expectOld();
  }
}

TEST_F(Loopback, TheWebClientTimesOutAndTellsStatusFromSilence) {
  server.pages["/slow"] = {"", LoopbackServer::Mode::Silent};
  EXPECT_TRUE(web.CheckConnection(server.base() + "nothing-here", 2000));  // a 404 is an answer
  EXPECT_EQ(web.OpenURL(server.base() + "nothing-here", 2000), std::nullopt);
  EXPECT_EQ(web.OpenURL(server.base() + "download/antDBVersion.ver", 2000), "1.2.4\r\n");
  QElapsedTimer clock;
  clock.start();
  // Silence past 300 ms gives no value, just as the 404 did; the 5 second bound only shows that
  // the limit was honoured.
  EXPECT_EQ(web.OpenURL(server.base() + "slow", 300), std::nullopt);
  EXPECT_LT(clock.elapsed(), 5000);
  // With nobody listening there is no status at all, which unlike a 404 counts as no connection.
  server.close();
  EXPECT_FALSE(web.CheckConnection(server.base(), 2000));
}

}  // namespace
