/*
 * Turns a picture's name into an SVG frame template and the numeric parameters that pose it.
 * Constructing an ArtLibrary reads the .kit tables under its folder once; find() then works from
 * those entries and reads the drawing files anew for each call. Texts go into the drawing at once,
 * while numbers travel on in Source::params for poseVars() to evaluate against the frame
 * variables. Table mistakes collect in problems(), and a drawing that cannot be made comes back
 * with Source::error set.
 */
#include "kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Binary mode hands over the bytes as they stand in the file. out keeps its old content when the
// file cannot be opened.
bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Only the first character decides. An empty value is therefore no text and is treated as an
// expression.
bool isText(const std::string& v) { return !v.empty() && (v[0] == '\'' || v[0] == '#'); }

// Strips a matching pair of single quotes: 'red' becomes red, while #ff0000 passes through whole
// because its # belongs to the colour.
std::string unquote(const std::string& v) {
  if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') return v.substr(1, v.size() - 2);
  return v;
}

// The content of an <svg> element without the element itself; the text as it
// is when it has none.
std::string innerOfSvg(const std::string& doc) {
  // Takes the first <svg and the last </svg>, so an <svg> nested inside the drawing stays in the
  // content.
  size_t open = doc.find("<svg");
  if (open == std::string::npos) return doc;
  size_t headerEnd = doc.find('>', open);
  size_t close = doc.rfind("</svg>");
  if (headerEnd == std::string::npos || close == std::string::npos || close < headerEnd) return doc;
  return doc.substr(headerEnd + 1, close - headerEnd - 1);
}

// Makes two passes over the file: first the ${key} texts, then the includes. This order lets a
// text supply the file name inside an href. An included file goes through both passes with the
// same texts before it is inserted, and the inserted part is not scanned again.
bool expand(const fs::path& path, const std::map<std::string, std::string>& texts, int depth, std::string& out,
            std::string& why) {
  // The top file has depth 0, so eight levels of include below it are accepted. The limit also
  // ends the recursion when a file includes itself.
  if (depth > 8) {
    why = path.string() + ": includes nest too deep";
    return false;
  }
  std::string text;
  if (!readText(path.string(), text)) {
    why = path.string() + ": cannot be read";
    return false;
  }
  // ${key}: the kit's texts.
  std::string withTexts;
  withTexts.reserve(text.size());
  for (size_t i = 0;;) {
    size_t at = text.find("${", i);
    if (at == std::string::npos) {
      withTexts.append(text, i, std::string::npos);
      break;
    }
    size_t end = text.find('}', at);
    if (end == std::string::npos) {
      why = path.string() + ": unclosed ${";
      return false;
    }
    std::string key = text.substr(at + 2, end - at - 2);
    auto it = texts.find(key);
    if (it == texts.end()) {
      why = path.string() + ": no value for ${" + key + "}";
      return false;
    }
    withTexts.append(text, i, at - i);
    withTexts += it->second;
    // Goes on behind the closing brace in the source text, so a ${ inside an inserted value is not
    // replaced in turn.
    i = end + 1;
  }
  // <include href="FILE"/>: that file's drawing, in place.
  out.clear();
  for (size_t i = 0;;) {
    size_t at = withTexts.find("<include", i);
    if (at == std::string::npos) {
      out.append(withTexts, i, std::string::npos);
      break;
    }
    size_t end = withTexts.find("/>", at);
    size_t h = withTexts.find("href=\"", at);
    // An href found behind this element's end belongs to some later element, hence h > end counts
    // as missing.
    if (end == std::string::npos || h == std::string::npos || h > end) {
      why = path.string() + ": an <include> needs href=\"FILE\" and must close with />";
      return false;
    }
    size_t hEnd = withTexts.find('"', h + 6);
    std::string file = withTexts.substr(h + 6, hEnd - h - 6);
    std::string part;
    if (!expand(path.parent_path() / file, texts, depth + 1, part, why)) return false;
    out.append(withTexts, i, at - i);
    out += innerOfSvg(part);
    i = end + 2;
  }
  return true;
}

}  // namespace

bool expandDrawing(const std::string& path, const std::map<std::string, std::string>& texts, std::string& out,
                   std::string& why) {
  return expand(fs::path(path), texts, 0, out, why);
}

std::string Source::fingerprint() const {
  // The texts are already inside templ, so adding the numeric parameters is enough to tell two
  // poses of one drawing apart.
  std::string s = std::to_string(int(kind)) + "\n" + templ + "\n" + error + "\n";
  for (const auto& [k, v] : params) s += k + "=" + v + "\n";
  return s;
}

bool Source::poseVars(Vars& vars, std::string& why) const {
  // Each parameter may use the ones before or after it: evaluate in passes
  // until every one has a value.
  std::vector<bool> done(params.size(), false);
  size_t left = params.size();
  // With a=b+1 and b=2, the first pass skips a and sets b to 2, and the second sets a to 3. vars
  // is filled as the passes go, so it holds the parameters solved so far even when the call fails.
  while (left > 0) {
    size_t before = left;
    for (size_t i = 0; i < params.size(); ++i) {
      if (done[i]) continue;
      bool ok = false;
      double v = evalExpr(params[i].second, vars, &ok);
      if (!ok) continue;
      vars[params[i].first] = v;
      done[i] = true;
      --left;
    }
    // A pass that solved nothing would repeat forever, as with a=b and b=a. The first parameter
    // still open is the one reported.
    if (left == before) {
      for (size_t i = 0; i < params.size(); ++i)
        if (!done[i]) {
          why = "parameter " + params[i].first + "=" + params[i].second + " does not evaluate";
          return false;
        }
    }
  }
  return true;
}

ArtLibrary::ArtLibrary(std::string artDir) : dir_(std::move(artDir)) {
  std::error_code ec;
  if (!fs::is_directory(dir_, ec)) return;
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(dir_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".kit") files.push_back(it->path().string());
  // Directory order is not fixed. Sorting makes it certain which table is read first, and so which
  // one keeps an entry that is listed twice.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) readKit(f);
}

// The defaults of a kit table and of the tables it uses, in order.
bool ArtLibrary::readDefaults(const std::string& path, int depth,
                              std::vector<std::pair<std::string, std::string>>& out, std::string& why) {
  if (depth > 8) return why = path + ": use nests too deep", false;
  std::ifstream in(path);
  if (!in) return why = path + ": cannot be read", false;
  for (std::string line; std::getline(in, line);) {
    // A comment needs a space before its #, which keeps a colour such as fill=#ff0000 whole.
    if (auto h = line.find(" #"); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string word, tok;
    if (!(ls >> word)) continue;
    if (word == "use" && ls >> tok) {
      if (!readDefaults((fs::path(path).parent_path() / tok).string(), depth + 1, out, why)) return false;
    } else if (word == "default") {
      while (ls >> tok)
        if (auto eq = tok.find('='); eq != std::string::npos && eq > 0)
          out.emplace_back(tok.substr(0, eq), tok.substr(eq + 1));
    }
  }
  return true;
}

void ArtLibrary::readKit(const std::string& path) {
  std::ifstream in(path);
  Kit kit;
  kit.file = path;
  kit.drawing = (fs::path(path).parent_path() / (fs::path(path).stem().string() + ".svg")).string();
  // The kit joins kits_ only at the end of this function, so its entries note the index it will
  // get. Every path through the loop must therefore reach that push_back.
  const size_t kitIndex = kits_.size();
  std::string line;
  int no = 0;
  const std::string where = fs::relative(path, dir_).string();
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto h = line.find(" #"); h != std::string::npos) line.erase(h);
    if (!line.empty() && line[0] == '#') continue;
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;
    const std::string at = where + ":" + std::to_string(no);
    if (word == "drawing") {
      std::string file;
      if (ls >> file) kit.drawing = (fs::path(path).parent_path() / file).string();
      else problems_.push_back(at + ": drawing needs a file");
      continue;
    }
    std::string name;
    if (word == "strip" && !(ls >> name)) {
      problems_.push_back(at + ": strip needs a name");
      continue;
    }
    if (word == "use") {
      std::string file, why;
      if (!(ls >> file)) {
        problems_.push_back(at + ": use needs a kit file");
      } else if (!readDefaults((fs::path(path).parent_path() / file).string(), 0, kit.defaults, why)) {
        problems_.push_back(at + ": " + why);
      }
      continue;
    }
    if (word != "strip" && word != "default") {
      problems_.push_back(at + ": unknown statement " + word);
      continue;
    }
    std::vector<std::pair<std::string, std::string>> values;
    std::string like;
    // Tokens end at white space, so a value cannot contain a space, not even between quotes.
    for (std::string tok; ls >> tok;) {
      auto eq = tok.find('=');
      if (eq == std::string::npos || eq == 0) {
        problems_.push_back(at + ": " + tok + " is no key=value");
        continue;
      }
      std::string k = tok.substr(0, eq), v = tok.substr(eq + 1);
      if (k == "like") like = v;
      else values.emplace_back(k, v);
    }
    if (word == "default") {
      kit.defaults.insert(kit.defaults.end(), values.begin(), values.end());
      continue;
    }
    // The first listing stays in entries_ and can still serve as a like= base, but find() refuses
    // the name itself.
    if (entries_.count(name)) {
      twice_.insert(name);
      problems_.push_back(at + ": " + name + " is also in " + entries_[name].kitFile + ":" +
                          std::to_string(entries_[name].line));
      continue;
    }
    Entry e;
    e.kitFile = where;
    // Here drawing holds the kit's index as decimal text, not a path; find() converts it back.
    e.drawing = std::to_string(kitIndex);
    e.like = like;
    e.values = std::move(values);
    e.line = no;
    entries_[name] = std::move(e);
  }
  kits_.push_back(std::move(kit));
}

Source ArtLibrary::find(const std::string& name, int w, int h, double ox, double oy) const {
  Source s;
  const fs::path own = fs::path(dir_) / (name + ".svg");
  std::error_code ec;
  // A drawing of its own wins over a kit entry of the same name. It gets no texts, so any ${key}
  // in it is an error.
  if (fs::exists(own, ec)) {
    s.kind = Source::Drawing;
    s.baseFile = own.string();
    s.origin = "art/" + name + ".svg";
    std::string why;
    if (!expandDrawing(own.string(), {}, s.templ, why)) s.error = why;
    return s;
  }
  auto it = entries_.find(name);
  // Kind None without an error means that neither a drawing nor an entry has this name.
  if (it == entries_.end()) return s;
  s.kind = Source::Kit;
  s.origin = it->second.kitFile + ": " + name;
  if (twice_.count(name)) {
    s.error = "listed in more than one kit";
    return s;
  }
  const Kit& kit = kits_[std::stoul(it->second.drawing)];
  s.baseFile = kit.drawing;

  // The values, from the kit's defaults through the like= chain to the entry.
  std::vector<const Entry*> chain;
  // Starting with the entry's own name makes a like= loop, or an entry that names itself, end in
  // an error.
  std::set<std::string> seen{name};
  for (const Entry* e = &it->second;;) {
    // Inserting at the front puts the farthest ancestor first, so nearer entries override it
    // below.
    chain.insert(chain.begin(), e);
    if (e->like.empty()) break;
    auto next = entries_.find(e->like);
    if (next == entries_.end() || !seen.insert(e->like).second) {
      s.error = "like=" + e->like + " names no other entry of a kit";
      return s;
    }
    e = &next->second;
  }
  std::vector<std::pair<std::string, std::string>> values = {
      {"at_x", std::to_string(ox)}, {"at_y", std::to_string(oy)}, {"scale", "1"}, {"flip", "0"}};
  // Replaces a value in place, so a key keeps the position of its first setting. Later calls win:
  // the built-in values, then the kit's defaults, then the chain. An ancestor from another kit
  // brings its own values but not that kit's defaults.
  auto set = [&](const std::string& k, const std::string& v) {
    for (auto& kv : values)
      if (kv.first == k) {
        kv.second = v;
        return;
      }
    values.emplace_back(k, v);
  };
  for (const auto& [k, v] : kit.defaults) set(k, v);
  for (const Entry* e : chain)
    for (const auto& [k, v] : e->values) set(k, v);

  std::map<std::string, std::string> texts;
  for (const auto& [k, v] : values) {
    if (isText(v)) texts[k] = unquote(v);
    else s.params.emplace_back(k, v);
  }
  std::string drawing, why;
  if (!expandDrawing(kit.drawing, texts, drawing, why)) {
    s.error = why;
    return s;
  }
  const std::string W = std::to_string(w), H = std::to_string(h);
  // The braces stay in the template as expressions. Scaling happens before the shift, so at_x and
  // at_y are in frame units. With scale=2 and flip=1 the group gets scale(-2,2), a mirror image
  // about the drawing's origin.
  s.templ = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + W +
            "\" height=\"" + H + "\" viewBox=\"0 0 " + W + " " + H +
            "\"><g transform=\"translate({at_x},{at_y}) scale({scale*(1-2*flip)},{scale})\">" +
            innerOfSvg(drawing) + "</g></svg>";
  return s;
}

}  // namespace assetgen
