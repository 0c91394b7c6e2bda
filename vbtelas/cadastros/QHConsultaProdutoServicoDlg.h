#pragma once
// The product look-up: the caller's list of product pointers, each product
// read by the grid when it draws (with the caller's branch and price table),
// and "Consultar (F3)" searching the products again by the typed text. OK
// keeps the chosen pointer.

#include <cstdint>
#include <string>

#include "vbtelas/cadastros/LogicaConsultaProduto.h"
#include "vbtelas/cadastros/QHConsultaDlg.h"

class CQHGridProdutoServico;

class CQHConsultaProdutoServicoDlg : public CQHConsultaDlg {
public:
    static const VarianteConsulta kVariante;

    explicit CQHConsultaProdutoServicoDlg(wxWindow* pai = nullptr);

    void SetLista(T_Lista<uint32_t>* lista) { m_logica.SetLista(lista); }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabela = tabela; }
    uint32_t GetPonteiro() const { return m_logica.GetResultado(); }
    CQHLogicaConsultaProduto& Logica() { return m_logica; }

protected:
    CQHGridConsulta* CriaGrade(wxWindow* pai, wxWindowID id) override;
    void PreparaGrade() override;
    bool Filtra(const std::string& texto) override { return m_logica.Consulta(texto); }
    void Escolhe(long indice) override { m_logica.Escolhe(indice); }
    void Cancela() override { m_logica.Cancela(); }
    std::string Contagem() override { return m_logica.Contagem(); }

private:
    CQHLogicaConsultaProduto m_logica;
    uint32_t m_filial = 0;
    uint32_t m_tabela = 0;
};
