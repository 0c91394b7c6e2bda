#pragma once
// CVbResumoGridView: the list of stored summary maps, one line per key of
// the document's registry, read on demand; choosing a line shows the map
// in the form. It also takes the period tree's choice: the list is then
// searched again for that period.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/QHZVFCGridViewTempl.h"
#include "vbresumo/logica/MyQHDadosMapaResumo.h"
#include "vbresumo/telas/VbResumoDoc.h"

class CVbResumoGridView : public CQHZVFCGridViewTempl<CMyQHDadosMapaResumo, CVbResumoDoc> {
public:
    CVbResumoGridView();
    ~CVbResumoGridView() override;

    // The program's list (null when none).
    static CVbResumoGridView* Atual();

    const std::vector<ColunaRegistro>& Colunas() const override;
    bool TextoColuna(const CMyQHDadosMapaResumo& mapa, int indice,
                     std::string& texto) const override;

    // A save with result 0: the document's registry holds the new map's
    // key, so the list takes one more line.
    void OnGravado(CQHZVFCDados* dados) override;
    // The tree's choice: the item's text is the request's first value.
    void OnSelecao(uintptr_t valor1, uintptr_t valor2, CQHZVFCView* remetente) override;
    // Selects the line of a key (showing its map without question 185);
    // its grid row, 0 when the list does not hold it.
    long SelecionaMapa(uint64_t chave);
};
