#pragma once
// The PV/DAV lookup dialog (12139) without its window: the documents the key
// field found (borrowed), whether only pre-sales are listed (then the "Tipo"
// column is hidden), and the key picked. A row outside the list picks
// nothing instead of raising in a handler.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/T_Lista.h"

class ModeloConsultaPVDAV {
public:
    static constexpr int IDD = 12139;
    static constexpr int IDC_GRID = 13357;

    ModeloConsultaPVDAV(T_Lista<CQHDadosPVDAV>* lista, bool somentePreVenda)
        : m_lista(lista), m_somentePreVenda(somentePreVenda) {}

    T_Lista<CQHDadosPVDAV>* GetLista() const { return m_lista; }
    bool OcultaTipo() const { return m_somentePreVenda; }
    // The row selected when the dialog opens: 1, or 0 (none) for an empty list.
    long LinhaInicial() const;

    // OK (or a double click) with the record index of the selected row
    // (negative: none): the document's key, 0 for none or an index outside
    // the list.
    uint64_t Confirma(long indice);
    void Cancela() { m_chave = 0; }
    uint64_t GetChaveSelecionada() const { return m_chave; }

private:
    T_Lista<CQHDadosPVDAV>* m_lista;
    bool m_somentePreVenda;
    uint64_t m_chave = 0;
};
