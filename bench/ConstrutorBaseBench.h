#pragma once
// One base builder for the benchmarks that read a company's movement: a
// number of coupons spread over the days of November 2026 (from the 1st),
// written straight in the record layouts of the day files (coupon, five
// items, one payment of one or two forms, client data, mirror), the
// printer's COO log (day opening, one record a coupon, a management report,
// the Z), one daily summary map per day with its ICMS totaliser, counter and
// print records, and the month's integration records; and the master data
// they name: version file, company, branch 1, printer 1 (serial kSerie, rate
// "01" 18 %), unit 1, user 1, payment forms 1 (cash) and 2 (card),
// condition 1, products 1 to 5 with a price table, the stock control.
// The movement's stamped records carry their MD5; the master records carry
// none (the check reports them). The check and fiscal-file benchmarks share
// it; RegistraEmpresa registers the company the fiscal files need.

#include <cstdint>
#include <string>
#include <vector>

class CConstrutorBaseBench {
public:
    static constexpr const char* kSerie = "BENCH00000000000001";
    static constexpr uint32_t kPrimeiroDia = 20261101;
    static constexpr const char* kEmpresa = "BENCH";

    // Registers the company kEmpresa in the settings store that VB_REGISTRY
    // names (set by the caller): its data folder pasta, the installation
    // folder raiz, the ERP stand-in (this build's library) over a new base
    // raiz/velmo.db holding the company, its branch 1 and user 1. False when a
    // setting or the ERP base cannot be written.
    static bool RegistraEmpresa(const std::string& raiz, const std::string& pasta);
    // Writes the base into pasta (the company's data folder); false when a
    // file cannot be written. Every file is written through to the disk.
    static bool Constroi(const std::string& pasta, uint64_t cupons, uint32_t dias = 30);
    // The files it wrote (full paths), for page-cache drops and sizes.
    static std::vector<std::string> Arquivos(const std::string& pasta);
    // A loopback benchmark's run: the month of `cupons` in a new folder,
    // serve(fd) in a process of its own (it writes one byte to fd once it
    // listens), then mede() in another; the server is killed and the folder
    // removed after. The measurement's exit status.
    static int ExecutaComServidor(const char* nome, uint64_t cupons, int (*serve)(int),
                                  int (*mede)());
};
