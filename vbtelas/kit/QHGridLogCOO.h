#pragma once
// The COO log grid ("GridLogCOO"): keeps its own list, which the viewer
// fills; row selection is reported to no one.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridLogCOO : public CQHGridLista<CQHDadosControleEmissorECF> {
public:
    CQHGridLogCOO(wxWindow* pai, wxWindowID id);

    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosControleEmissorECF& r, int indice, std::string& texto);

    T_Lista<CQHDadosControleEmissorECF>* GetListaDados() { return &m_dados; }
    void Limpar() { ResetGrid(true); }
    // Shows the list: rows anew, the last one scrolled into view.
    void OnCarregarArray();

    void OnLinhaSelecionada(long) override {}
    void OnLinhaSelecionada(long, bool, const std::vector<uint32_t>*) override {}

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosControleEmissorECF* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }

private:
    T_Lista<CQHDadosControleEmissorECF> m_dados;
};
