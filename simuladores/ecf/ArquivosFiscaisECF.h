#pragma once
// The printer-side files generated from the kept state: the fiscal memory
// (LMF) and the detail tape (MFD) in the text layout of Ato COTEPE/ICMS
// 17/04 (registers E01, E02, E12, E13, E14, E15, E16, E21), the TDM file
// (both together), the detail-tape mirror (the documents as printed) and the
// complete binary images of both memories.

#include <cstdint>
#include <string>
#include <vector>

#include "simuladores/ecf/BobinaECF.h"
#include "simuladores/ecf/EstadoECF.h"

class ArquivosFiscaisECF {
public:
    ArquivosFiscaisECF(const EstadoECF& estado, const IdentidadeECF& identidade,
                       const std::vector<DocumentoMFD>& documentos, uint32_t data, uint32_t hora);

    // Period by movement dates (yyyymmdd), or by Z counters when porCRZ.
    std::string LMFCotepe(uint32_t inicio, uint32_t fim, bool porCRZ) const;
    std::string MFDCotepe(uint32_t inicio, uint32_t fim) const;
    std::string TDMCotepe(uint32_t inicio, uint32_t fim) const;
    // porCOO: start and end are COO numbers, else movement dates.
    std::string Espelho(uint32_t inicio, uint32_t fim, bool porCOO) const;
    std::string LMFBinario() const;
    std::string MFDBinario() const;

private:
    std::string E01(const char* comando, uint32_t crzInicial, uint32_t crzFinal, uint32_t dataInicial,
                    uint32_t dataFinal) const;
    std::string E02() const;
    std::string Prefixo(const char* registro) const;  // register, serial, MF, model
    std::string ReducoesZ(uint32_t inicio, uint32_t fim, bool porCRZ) const;
    std::string Documentos(uint32_t inicio, uint32_t fim) const;
    std::string Totalizador(const ItemECF& item) const;

    const EstadoECF& e_;
    const IdentidadeECF& id_;
    const std::vector<DocumentoMFD>& docs_;
    uint32_t data_, hora_;
};
