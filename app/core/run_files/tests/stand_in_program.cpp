// A stand-in for the outside loading and analysis programs, started by the runner's tests. It runs
// in the user application directory, records what it was given in "STANDIN.SEEN" (its arguments,
// Tower.dir and CONFIG.GUY), then does what "STANDIN.TXT" asks:
//   exit N          end with exit code N (0 when not asked)
//   errlog ... end  write the lines between into ERR.LOG
//   output ... end  write the lines between into the output file that Tower.dir names
//   copy FROM\tTO    copy a prepared file (a binary output beside the report)
//   sleep MS        wait that many milliseconds before going on (a program that takes its time)
//   await FILE MS   wait until the file is there, that many milliseconds at most (a program that
//                   runs until its caller has seen it running)
// Lines are written with CR LF. When the input that Tower.dir names has a guy section, the run
// appends to "STANDIN.USG" what it found there: the last field of each line of the guy section and
// of the special-factor section (the guys' tensions and the analysis temperature).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Slurp(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string LastField(const std::string& line) {
  const std::size_t cut = line.find_last_of(", ");
  return cut == std::string::npos ? line : line.substr(cut + 1);
}

// "guys 9 12 temperature 20": the values a guyed-mast input's sections end their lines with.
void LogGuyedInput(const std::string& input) {
  if (input.find("GUY GEOMETRY") == std::string::npos) return;
  std::istringstream in(input);
  std::string line, guys, temperature, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("GUY GEOMETRY") != std::string::npos || line.find("SPECIAL FACTOR") != std::string::npos) {
      section = line;
      continue;
    }
    if (line.find("GUY MATERIAL PROPERTIES") != std::string::npos || line.find("SUPPRESS PRINTING") != std::string::npos)
      section.clear();
    else if (section == "GUY GEOMETRY") guys += " " + LastField(line);
    else if (section == "SPECIAL FACTOR") temperature += " " + LastField(line);
  }
  std::ofstream("STANDIN.USG", std::ios::binary | std::ios::app) << "guys" << guys << " temperature" << temperature
                                                                  << "\r\n";
}

std::string SecondLine(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string towerDir = Slurp("Tower.dir");
  {
    std::ofstream seen("STANDIN.SEEN", std::ios::binary);
    seen << "args: " << argc - 1 << "\n";
    for (int i = 1; i < argc; ++i) seen << argv[i] << "\n";
    seen << "[Tower.dir]\n" << towerDir << "[CONFIG.GUY]\n" << Slurp("CONFIG.GUY");
  }
  LogGuyedInput(Slurp(FirstLine(towerDir).c_str()));
  std::ifstream script("STANDIN.TXT", std::ios::binary);
  int exitCode = 0;
  std::string line;
  while (std::getline(script, line)) {
    if (line.rfind("copy ", 0) == 0) {
      const std::size_t tab = line.find('\t');
      std::ofstream(line.substr(tab + 1), std::ios::binary) << Slurp(line.substr(5, tab - 5).c_str());
    } else if (line.rfind("sleep ", 0) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(line.substr(6))));
    } else if (line.rfind("await ", 0) == 0) {
      const std::size_t blank = line.rfind(' ');
      const std::string file = line.substr(6, blank - 6);
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stoi(line.substr(blank + 1)));
      while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else if (line.rfind("exit ", 0) == 0) {
      exitCode = std::stoi(line.substr(5));
    } else if (line == "errlog" || line == "output") {
      std::ofstream out(line == "errlog" ? std::string("ERR.LOG") : SecondLine(towerDir),
                        std::ios::binary);
      while (std::getline(script, line) && line != "end") out << line << "\r\n";
    }
  }
  return exitCode;
}
