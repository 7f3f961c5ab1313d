#include "download_control.h"
#include "qt_text.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A small HTTP server on 127.0.0.1: /ok a whole file, /missing 404, /short fewer bytes than
// announced, /unknown no length, /slow half a file and then nothing.
class TinyServer : public QTcpServer {
public:
  TinyServer() { listen(QHostAddress::LocalHost, 0); }
  QString url(const char* path) const { return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
  std::vector<QTcpSocket*> held;

protected:
  void incomingConnection(qintptr handle) override {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(handle);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      const QByteArray request = socket->readAll();
      const QByteArray path = request.split(' ').value(1);
      const QByteArray body(1000, 'x');
      if (path == "/ok") {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + body);
      } else if (path == "/missing") {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnone");
      } else if (path == "/short") {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + body.left(10));
      } else if (path == "/unknown") {
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body.left(300));
      } else {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + body.left(500));
        socket->flush();
        held.push_back(socket);
        return;
      }
      socket->flush();
      socket->disconnectFromHost();
    });
  }
};

struct Downloads : ::testing::Test {
  Downloads() {
    control.Finished = [this](const DownloadStatus& s) { finished.push_back(s); };
    control.Progress = [this](const DownloadStatus&, float p) { percents.push_back(p); };
  }
  // The file as the program names it.
  // A file of the folder as the program names it; the test itself looks at it through Qt.
  std::string local(const char* name) const { return FromQString(dir.filePath(name)); }
  bool waitFor(size_t n) {
    return QTest::qWaitFor([&] { return finished.size() >= n; }, 5000);
  }
  TinyServer server;
  QTemporaryDir dir;
  ctlDownload control;
  std::vector<DownloadStatus> finished;
  std::vector<float> percents;
};

TEST_F(Downloads, SuccessInstallsTheFile) {
  QFile::remove(dir.filePath("a.zip"));
  control.Download(server.url("/ok").toStdString(), local("a.zip"));
  control.Download(server.url("/unknown").toStdString(), local("b.txt"));
  EXPECT_EQ(control.CurrentDownloads(), 2u);
  ASSERT_TRUE(waitFor(2));
  for (const DownloadStatus& s : finished) EXPECT_TRUE(s.Success) << s.LocalFileName << " " << s.Error;
  EXPECT_EQ(QFile(dir.filePath("a.zip")).size(), 1000);
  EXPECT_EQ(QFile(dir.filePath("b.txt")).size(), 300);
  EXPECT_EQ(control.CurrentDownloads(), 0u);
  ASSERT_FALSE(percents.empty());
  EXPECT_FLOAT_EQ(*std::max_element(percents.begin(), percents.end()), 100.0f);
}

TEST_F(Downloads, FailuresLeaveTheOldFile) {
  const QString keep = dir.filePath("db.zip");
  QFile old(keep);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old data");
  old.close();
  control.Download(server.url("/missing").toStdString(), local("db.zip"));
  ASSERT_TRUE(waitFor(1));
  control.Download(server.url("/short").toStdString(), local("db.zip"));
  ASSERT_TRUE(waitFor(2));
  EXPECT_FALSE(finished[0].Success);
  EXPECT_EQ(finished[0].HttpStatus, 404);
  EXPECT_FALSE(finished[1].Success);
  EXPECT_NE(finished[1].Error, "");
  QFile check(keep);
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), QByteArray("old data"));
  control.Download("http://127.0.0.1:1/nothing", local("c.zip"));  // nobody listens there
  ASSERT_TRUE(waitFor(3));
  EXPECT_FALSE(finished[2].Success);
  EXPECT_FALSE(QFile::exists(dir.filePath("c.zip")));
}

TEST_F(Downloads, CancelAndRelease) {
  control.CancelDownload("http://127.0.0.1/never");  // not in the list: nothing
  control.Download(server.url("/slow").toStdString(), local("slow.zip"));
  QTest::qWait(300);  // half the file has come, the rest never will
  EXPECT_TRUE(finished.empty());
  control.CancelDownload(server.url("/slow").toStdString());
  ASSERT_TRUE(waitFor(1));
  EXPECT_FALSE(finished[0].Success);
  EXPECT_EQ(control.CurrentDownloads(), 0u);
  EXPECT_FALSE(QFile::exists(dir.filePath("slow.zip")));
  auto second = std::make_unique<ctlDownload>();
  int ends = 0;
  second->Finished = [&](const DownloadStatus&) { ++ends; };
  second->Download(server.url("/slow").toStdString(), local("s1.zip"));
  second->Download(server.url("/slow2").toStdString(), local("s2.zip"));
  QTest::qWait(100);
  second.reset();  // both cancelled with the control
  QTest::qWait(50);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(QFile::exists(dir.filePath("s1.zip")));
}

}  // namespace
