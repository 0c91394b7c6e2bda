#pragma once
// CServidorDocumentos: the start shared by the document servers (coupons,
// pre-sales and DAVs, summary maps): the version check of every server
// object, then the set of the company's branches (MapaFiliais), which their
// searches use to leave out records of branches the company does not have.

#include <cstdint>
#include <vector>

#include "vbnucleo/servidor/Servidor.h"

// A hash set of branch positions with the bucket count its owner asks for.
// Only the presence of a key matters.
class CMapaFiliais {
public:
    // Empties the set and gives it baldes buckets (at least 1).
    void InitHashTable(uint32_t baldes);
    // A key given twice is kept once.
    void SetAt(uint32_t filial);
    bool Existe(uint32_t filial) const;
    void RemoveAll();
    uint32_t GetHashTableSize() const { return static_cast<uint32_t>(m_baldes.size()); }
    int GetCount() const { return m_quantidade; }

private:
    std::vector<std::vector<uint32_t>> m_baldes;
    int m_quantidade = 0;
};

class CServidorDocumentos : public CServidor {
public:
    CServidorDocumentos() = default;
    ~CServidorDocumentos() override;

    const CMapaFiliais& GetMapaFiliais() const { return MapaFiliais; }

    // Buckets for n branches: n x 1.21, truncated.
    static uint32_t BaldesParaFiliais(uint32_t n) {
        return static_cast<uint32_t>(uint64_t{n} * 121 / 100);
    }

protected:
    // The version check, then every branch of the company through the data
    // facade (BuscaFiliais with an all-zero filter). A failed check or search
    // is returned unchanged; after a failed search the set is empty.
    long OnInicializa() override;
    // Drops an owned data facade; the set stays until the next start.
    long OnFinaliza() override;

    bool ExisteFilial(uint32_t filial) const { return MapaFiliais.Existe(filial); }

    CMapaFiliais MapaFiliais;
};
