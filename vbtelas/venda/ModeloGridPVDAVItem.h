#pragma once
// The item grid of one pre-sale or DAV without its window: its own copy of
// the document's items, and per grid (never shared between two grids) the
// stock balance and batch data of each row, fetched once per CopiaLista.
// Cells read products, units and price tables only through the buffered
// reads. A row outside the lists shows empty cells instead of raising.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosLoteEstoque.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHBufferDados;

class ModeloGridPVDAVItem {
public:
    static constexpr uint32_t kCorCancelado = 0xFF0000;
    static constexpr uint32_t kCorNormal = 0x000000;

    static const std::vector<ColunaRegistro>& Colunas();
    // Whether a description belongs to the batch columns (11 to 19).
    static bool ColunaLote(int indice) { return indice >= 11 && indice <= 19; }
    // yyyymmdd as dd/mm/yyyy; 0 gives the empty text.
    static std::string FormataData(uint32_t data);

    // Copies the items and fetches their balances (one query per item) and
    // batch data (one query for all). A failed query is fatal.
    void CopiaLista(const CQHDadosPVDAV* pvdav, CQHBufferDados* conexoes);
    // Empties the items and batches; the balances stay.
    void Limpar();

    void SetMostrarInformacaoLote(bool mostrar) { m_mostrarLote = mostrar; }
    bool GetMostrarInformacaoLote() const { return m_mostrarLote; }
    bool ColunaVisivel(int indice) const { return m_mostrarLote || !ColunaLote(indice); }

    int GetQuantidade() const { return m_itens.GetQuantidade(); }
    // The item of a row's record index; null outside the list.
    const CQHDadosPVDAVItem* Item(long registro) const;
    // The text of description `indice` of a record; false for an index not
    // in the table. A failed product, unit or price-table read is fatal.
    bool Texto(long registro, int indice, CQHBufferDados* conexoes, std::string& texto) const;
    // Red for an item flagged cancelled (bit 2 or 4), black otherwise.
    static uint32_t Cor(const CQHDadosPVDAVItem& item);

    const T_Lista<CQHDadosLoteEstoque>& GetListaLote() const { return m_lotes; }
    const T_Lista<CQHDadosSaldoEstoque>& GetListaSaldo() const { return m_saldos; }

private:
    T_Lista<CQHDadosPVDAVItem> m_itens;
    T_Lista<CQHDadosLoteEstoque> m_lotes;
    T_Lista<CQHDadosSaldoEstoque> m_saldos;
    bool m_mostrarLote = false;
};
