#pragma once
// CGridViewPVDAV: the list of the pre-sale or DAV program, the upper pane:
// one line per key of the document's registry, read as the lines are
// painted; the names of client, salesperson and branch read for the
// columns that show them.

#include <cstdint>
#include <string>
#include <vector>

#include "davcomum/logica/RegistroQHDadosPVDAV.h"
#include "davcomum/telas/DocumentoPVDAV.h"
#include "framework/QHZVFCGridViewTempl.h"

class CGridViewPVDAV : public CQHZVFCGridViewTempl<CMyQHDadosPVDAV, CDocumentoPVDAV> {
public:
    explicit CGridViewPVDAV(const ProgramaPVDAV& programa);
    ~CGridViewPVDAV() override;

    // The program's list (null when none).
    static CGridViewPVDAV* Atual();

    const std::vector<ColunaRegistro>& Colunas() const override { return m_colunas; }
    bool TextoColuna(const CMyQHDadosPVDAV& documento, int indice,
                     std::string& texto) const override;

    void OnInclusao() override;
    // A saved new document is a new last line.
    void OnGravado(CQHZVFCDados* dados) override;
    // Selects the line of a key (the caller confirmed leaving the shown
    // document); its grid row, 0 when the list does not hold it.
    long SelecionaChave(uint64_t chave);

private:
    const ProgramaPVDAV& m_programa;
    std::vector<ColunaRegistro> m_colunas;
};
