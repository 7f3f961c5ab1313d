// The program's few requests to web servers: whether a site answers, and a small text fetched
// whole. Every request gives up after its time-out. The program wires a Qt Network client.
#pragma once

#include <optional>
#include <string>

class WebClient {
public:
  virtual ~WebClient() = default;
  // True when the server at the address answers at all, whatever its status.
  virtual bool CheckConnection(const std::string& address, int timeoutMs) = 0;
  // The body of a successful answer (HTTP 2xx); nothing on any failure or time-out.
  virtual std::optional<std::string> OpenURL(const std::string& address, int timeoutMs) = 0;
};
