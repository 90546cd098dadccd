// Vendor, model and dialect of a camera from its DeviceInfo texts. The model
// rules are data: for each vendor, rows tried top to bottom; a row holds
// alternatives separated by ';', each a set of words joined by '+' that must
// all be words of the upper-cased model text.
#include "ob/mtp/mtp_detect.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"

namespace {

struct ModelRule {
  uint16_t model;
  const char* rule;
};

// The first row that holds wins, so a rule whose words are part of another's must stand below it.
// "EOS 5D Mark II" holds both "5D" and "II"; were "5D" above "5D+II", the camera would be taken
// for model 7 instead of 8.
const ModelRule kCanonRules[] = {
    {3, "1DC;1D+C"}, {6, "1DX+III;1D+X+III"}, {5, "1DX+II;1D+X+II"}, {4, "1DX;1D+X"},
    {1, "1DS+III"}, {0, "1D+III"}, {2, "1D+IV"}, {9, "5D+III"}, {8, "5D+II"}, {10, "5D+IV"},
    {7, "5D"}, {12, "5DS+R"}, {11, "5DS"}, {14, "6D+II"}, {13, "6D"}, {16, "7D+II"}, {15, "7D"},
    {46, "M6+II"}, {48, "M50M2;M50+II"}, {47, "M50"}, {49, "M100"}, {50, "M200"}, {17, "40D"},
    {18, "50D"}, {20, "60DA;60D+A"}, {19, "60D"}, {21, "70D"}, {22, "77D;9000D"}, {23, "80D"},
    {24, "90D"}, {25, "100D;REBEL+SL1;KISS+X7"}, {27, "250D;200D+II;REBEL+SL3;KISS+X10"},
    {26, "200D;REBEL+SL2;KISS+X8"}, {28, "350D;REBEL+XT;KISS+N"}, {29, "400D;REBEL+XTI;KISS+X"},
    {30, "450D;REBEL+XSI;KISS+X2"}, {31, "500D;REBEL+T1I;KISS+X3"}, {32, "550D;REBEL+T2I;KISS+X4"},
    {33, "600D;REBEL+T3I;KISS+X5"}, {34, "650D;REBEL+T4I;KISS+X6I"},
    {35, "700D;REBEL+T5I;KISS+X7I"}, {36, "750D;REBEL+T6I;KISS+X8I"}, {37, "760D;REBEL+T6S;8000D"},
    {38, "800D;REBEL+T7I;KISS+X9I"}, {39, "850D;REBEL+T8I;KISS+X10I"},
    {40, "1000D;REBEL+XS;KISS+F"}, {41, "1100D;REBEL+T3;KISS+X50"}, {42, "1200D;REBEL+T5;KISS+X70"},
    {43, "1300D;REBEL+T6;KISS+X80"}, {44, "2000D;1500D;REBEL+T7;KISS+X90"},
    {45, "4000D;3000D;REBEL+T100"}, {64, "R100"}, {62, "R10"}, {63, "R50"}, {61, "R8"}, {60, "R7"},
    {59, "R6M3;R6+III"}, {58, "R6M2;R6+II"}, {57, "R6"}, {55, "R5+C"}, {56, "R5M2;R5+II"},
    {54, "R5"}, {53, "R3"}, {52, "R1"}, {66, "RP"}, {65, "RA"}, {51, "R"},
};

// The underscore separates words, so "Z 6_2" becomes Z, 6, 2 and "Z6_2" becomes Z6, 2; each row
// lists both spellings.
const ModelRule kNikonRules[] = {
    {134, "Z+6+2;Z6+2"}, {137, "Z+7+2;Z7+2"}, {135, "Z+6+3;Z6+3"}, {132, "Z+5+2;Z5+2"},
    {142, "Z+50+2;Z50+2"}, {141, "Z+50;Z50"}, {140, "Z+30;Z30"}, {143, "Z+FC;ZFC"},
    {144, "Z+F;ZF"}, {145, "Z+R;ZR"},
};

// The hyphen separates words too: "ILCE-7M4" becomes ILCE and 7M4. Words are compared whole, so
// the row "ILCE+7" does not take that camera.
const ModelRule kSonyRules[] = {
    {147, "ILCE+6000"}, {148, "ILCE+6100"}, {149, "ILCE+6300"}, {150, "ILCE+6400"},
    {151, "ILCE+6500"}, {152, "ILCE+6600"}, {153, "ILCE+6700"}, {168, "ILCE+7RM5"},
    {167, "ILCE+7RM4"}, {166, "ILCE+7RM3"}, {171, "ILCE+7SM3"}, {165, "ILCE+7RM2"},
    {170, "ILCE+7SM2"}, {160, "ILCE+7M5"}, {159, "ILCE+7M4"}, {158, "ILCE+7M3"}, {157, "ILCE+7M2"},
    {162, "ILCE+7CM2"}, {163, "ILCE+7CR"}, {161, "ILCE+7C"}, {164, "ILCE+7R"}, {169, "ILCE+7S"},
    {155, "ILCE+1M2"}, {154, "ILCE+1"}, {156, "ILCE+7"}, {174, "ILCE+9M3"}, {173, "ILCE+9M2"},
    {172, "ILCE+9"}, {176, "ILME+FX30"}, {175, "ILME+FX3"}, {177, "ILX+LR1"}, {178, "UMC+R10C"},
    {181, "ZV+E10M2"}, {180, "ZV+E10"}, {179, "ZV+E1"},
};

const ModelRule kSigmaRules[] = {{183, "FP+L"}, {182, "FP"}};

// Splits at runs of separators without making empty words, and raises ASCII letters to upper case,
// as the rules are written in it.
std::vector<std::string> split_words(const string_t& model) {
  std::vector<std::string> words;
  std::string word;
  for (uint64_t i = 0; i < string_length(model); ++i) {
    char c = string_cstr(model)[i];
    // strchr also finds the terminating zero of its list, so a zero character would end a word as
    // well.
    if (std::strchr(" -_,.\t", c) != nullptr) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    word.push_back(c);
  }
  // The last word has no separator behind it and is still waiting here.
  if (!word.empty()) words.push_back(word);
  return words;
}

bool has_word(const std::vector<std::string>& words, const std::string& w) {
  for (const std::string& x : words)
    if (x == w) return true;
  return false;
}

// One row: any alternative whose words are all present.
bool rule_holds(const std::vector<std::string>& words, const char* rule) {
  std::string text(rule);
  size_t start = 0;
  // For "1DC;1D+C" the alternatives are characters 0 to 2 and 4 to 7; start then becomes 9, beyond
  // the size of 8, and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string alt = text.substr(start, end - start);
    // An empty alternative, as a stray ';' would make, does not hold.
    bool all = !alt.empty();
    size_t p = 0;
    while (all && p <= alt.size()) {
      size_t q = alt.find('+', p);
      if (q == std::string::npos) q = alt.size();
      // One missing word ends this alternative, and the search goes on behind the next ';'.
      all = has_word(words, alt.substr(p, q - p));
      p = q + 1;
    }
    if (all) return true;
    start = end + 1;
  }
  return false;
}

// The table's length comes from its type, so rows can be added without a count to maintain. When
// no row holds, model keeps its value.
template <size_t N>
bool match_rules(const ModelRule (&rules)[N], const std::vector<std::string>& words,
                 uint16_t& model) {
  for (const ModelRule& r : rules) {
    if (rule_holds(words, r.rule)) {
      model = r.model;
      return true;
    }
  }
  return false;
}

}  // namespace

uint8_t mtp_detect_vendor(const mtpdeviceinfo_t& info) {
  // An exact vendor name decides at once. Otherwise the name is searched within the text, ignoring
  // case, which finds Nikon in "NIKON CORPORATION".
  const uint8_t exact = CameraVendor_from_string(info.manufacturer);
  if (CameraVendor_is_valid(exact)) return exact;
  struct Word {
    string_t text;
    uint8_t vendor;
  };
  static const Word kWords[] = {{STRING_CONST("CANON"), CAMERAVENDOR_Canon},
                                {STRING_CONST("FUJIFILM"), CAMERAVENDOR_Fujifilm},
                                {STRING_CONST("NIKON"), CAMERAVENDOR_Nikon},
                                {STRING_CONST("SONY"), CAMERAVENDOR_Sony},
                                {STRING_CONST("SIGMA"), CAMERAVENDOR_Sigma}};
  for (const Word& w : kWords)
    if (string_contains_nocase(info.manufacturer, w.text)) return w.vendor;
  // Stands for no known vendor: mtp_detect_model gives up on 6 and above, and mtp_detect_protocol
  // falls to Standard.
  return 6;
}

uint16_t mtp_detect_model(const mtpdeviceinfo_t& info, uint8_t vendor) {
  const std::vector<std::string> words = split_words(info.model);
  uint16_t model = MTPCAMERAMODEL_Count;
  // A vendor without rules, such as Fujifilm, or a model that no row covers goes on to the general
  // match by name below.
  switch (vendor) {
    case CAMERAVENDOR_Canon: if (match_rules(kCanonRules, words, model)) return model; break;
    case CAMERAVENDOR_Nikon: if (match_rules(kNikonRules, words, model)) return model; break;
    case CAMERAVENDOR_Sony: if (match_rules(kSonyRules, words, model)) return model; break;
    case CAMERAVENDOR_Sigma: if (match_rules(kSigmaRules, words, model)) return model; break;
    default: break;
  }
  if (vendor >= 6) return MTPCAMERAMODEL_Count;
  return MtpCameraModel_match(vendor, info.model);
}

uint8_t mtp_detect_protocol(const mtpdeviceinfo_t& info, uint8_t vendor, uint16_t model) {
  switch (vendor) {
    case CAMERAVENDOR_Canon: return MTPPROTOCOL_Canon;
    case CAMERAVENDOR_Fujifilm: return MTPPROTOCOL_Fujifilm;
    case CAMERAVENDOR_Nikon: return MTPPROTOCOL_Nikon;
    // 178 is the number of the "UMC+R10C" row in kSonyRules; the two must change together, or that
    // camera gets the wrong driver.
    case CAMERAVENDOR_Sony: return model == 178 ? MTPPROTOCOL_SonyUMC : MTPPROTOCOL_SonyAlpha;
    case CAMERAVENDOR_Sigma: return MTPPROTOCOL_SigmaFP;
    default: return MTPPROTOCOL_Standard;
  }
}
