// The web client of the program over Qt Network: one request at a time, waited for with the
// window events running, given up at its time-out.
#pragma once

#include "web_client.h"

#include <QNetworkAccessManager>

class QtWebClient : public WebClient {
public:
  bool CheckConnection(const std::string& address, int timeoutMs) override;
  std::optional<std::string> OpenURL(const std::string& address, int timeoutMs) override;

private:
  QNetworkAccessManager network_;
};
