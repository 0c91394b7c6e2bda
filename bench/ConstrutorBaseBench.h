#pragma once
// One base builder for the benchmarks that read a company's movement: a
// number of coupons spread over a number of days, written straight in the
// record layouts of the day files (coupon, item, payment, client data,
// mirror; each coupon with its COO-log record), one daily summary map per
// day with its totaliser, counter and print records, and the month's
// integration records. Stamped records carry their MD5. Branch 1 and ECF 1
// exist. The check and fiscal-file benchmarks share it.

#include <cstdint>
#include <string>
#include <vector>

class CConstrutorBaseBench {
public:
    // Writes the base into pasta (the company's data folder); false when a
    // file cannot be written. Every file is written through to the disk.
    static bool Constroi(const std::string& pasta, uint64_t cupons, uint32_t dias = 30);
    // The files it wrote (full paths), for page-cache drops and sizes.
    static std::vector<std::string> Arquivos(const std::string& pasta);
};
