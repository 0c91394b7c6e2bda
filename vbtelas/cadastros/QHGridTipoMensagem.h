#pragma once
// A grid of kind-tagged message lines ("GridTipoMensagem"): the kind's name
// and the text, each row in its kind's colour and white while selected. The
// bound list belongs to the owner; Limpar empties it.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridTipoMensagem : public CQHGridLista<CQHDadosTipoMensagem> {
public:
    CQHGridTipoMensagem(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridTipoMensagem", Colunas()) {}

    void SetListaTipoMensagem(T_Lista<CQHDadosTipoMensagem>* lista) { SetLista(lista); }
    // Shows the bound list again, colouring each row; always 1.
    int OnCarregarArray();
    // Empties the bound list and the grid.
    void Limpar();

    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;

    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosTipoMensagem& r, int indice, std::string& texto);
    // The text colour (0xRRGGBB) of a row of that kind: white when selected.
    static uint32_t CorTexto(uint8_t tipo, bool selecionada);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosTipoMensagem* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
