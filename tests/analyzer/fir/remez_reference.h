// The equiripple reference designs that tools/remez_reference.m made with GNU
// Octave's remez, read from the table committed beside the tests.
#pragma once

#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

struct ReferenceDesign {
    std::string name;
    int taps = 0;
    std::vector<double> bands, desired, weights, h;
};

inline std::vector<double> numbersOf(std::istringstream& line)
{
    std::vector<double> values;
    double value = 0.0;
    while (line >> value)
        values.push_back(value);
    return values;
}

inline std::vector<ReferenceDesign> readReferenceDesigns()
{
    std::ifstream in(VELKARI_FIR_REFERENCE_FILE);
    std::vector<ReferenceDesign> designs;
    ReferenceDesign current;
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream line(text);
        line.imbue(std::locale::classic());
        std::string key;
        line >> key;
        if (key == "design")
            line >> current.name;
        else if (key == "taps")
            line >> current.taps;
        else if (key == "bands")
            current.bands = numbersOf(line);
        else if (key == "desired")
            current.desired = numbersOf(line);
        else if (key == "weights")
            current.weights = numbersOf(line);
        else if (key == "end") {
            designs.push_back(current);
            current = ReferenceDesign();
        } else {
            std::istringstream tap(text);
            tap.imbue(std::locale::classic());
            double value = 0.0;
            tap >> value;
            current.h.push_back(value);
        }
    }
    return designs;
}

inline ReferenceDesign referenceDesign(const std::string& name)
{
    for (const auto& design : readReferenceDesigns())
        if (design.name == name)
            return design;
    return ReferenceDesign();
}

}  // namespace velkari::test
