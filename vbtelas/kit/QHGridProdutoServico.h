#pragma once
// The lookup grid of products and services ("GridProdutoServico"): over a
// list of record positions, each product read when shown, with its sale
// price in the chosen table and its taxes in the chosen branch.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoISS.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridProdutoServico : public CQHGridRegistros {
public:
    CQHGridProdutoServico(wxWindow* pai, wxWindowID id)
        : CQHGridRegistros(pai, id, "GridProdutoServico", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // "Vlr.Unitário" needs a branch and a price table; "ST" and "Alíquota"
    // a branch.
    static bool ColunaVisivelProduto(int indice, uint32_t filial, uint32_t tabela);
    // "ST" (7) and "Alíquota" (8): a product taxed by the branch's state
    // (ICMS) or a service (ISS); false leaves the cell as it was.
    static bool TextoImposto(int indice, const CQHDadosProdutoServico& produto,
                             const std::string& estadoFilial, const CQHDadosProdutoServicoICMS& icms,
                             const CQHDadosProdutoServicoISS& iss, std::string& texto);

    void SetLista(T_Lista<uint32_t>* lista) { m_lista = lista; }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabela = tabela; }
    int GetQuantidadeRegistros() const override { return m_lista ? m_lista->GetQuantidade() : 0; }

protected:
    bool ColunaVisivel(int indice) override { return ColunaVisivelProduto(indice, m_filial, m_tabela); }
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    T_Lista<uint32_t>* m_lista = nullptr;  // not owned
    uint32_t m_filial = 0;
    uint32_t m_tabela = 0;
};
