#pragma once
// Test fixture of the sale screen: the coupon engine fixture with the
// products found by their codes ("100" product, "200" service), the
// cashier's permissions, the engine started, and a document that answers
// the till's options from plain fields.

#include "vbcaixa/logica/DocumentoVenda.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

class DocumentoVendaFalso : public DocumentoVenda {
public:
    CQHControleEmissaoCupomFiscal* GetControleEmissaoECF() override { return motor; }
    bool GetPodeEmitirCupomFiscal() const override {
        ++leiturasPodeEmitir;
        return podeEmitir;
    }
    bool GetPodeConcederDescUnitarioTelaPrincipal() override { return descontoTela; }
    bool EfetuarVendaAoInformarCodigo() override { return venderAoInformar; }
    bool GetHabilitarFocoQuantidade() override { return focoQuantidade; }
    bool UtilizarLocalLote() override { return localLote; }
    bool GetPermissaoVendaServicos() override { return servicos; }
    void ApresentaErroGenerico() override { ++errosApresentados; }
    void TrocaOperador() override { ++trocasOperador; }

    CQHControleEmissaoCupomFiscal* motor = nullptr;
    bool podeEmitir = true;
    bool descontoTela = true;
    bool venderAoInformar = false;
    bool focoQuantidade = false;
    bool servicos = true;
    bool localLote = false;
    int errosApresentados = 0;
    int trocasOperador = 0;
    mutable int leiturasPodeEmitir = 0;  // the enabling table's reads of the document
};

class DocumentoVendaTeste : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        CQHDadosProdutoServico p = Produto(kProduto, 'P');
        p.SetCodigoProdutoServico("100");
        p.SetDescontoSugerido(CyDe(50000));
        dados.DefineRegistro(kProduto, p);
        dados.DefineRegistroCodigo("100", p);
        CQHDadosProdutoServico s = Produto(kServico, 'S');
        s.SetCodigoProdutoServico("200");
        dados.DefineRegistroCodigo("200", s);
        Permissoes(true, true);
        Inicia();
        documento.motor = motor.get();
    }
    void Permissoes(bool emite, bool desconto) {
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EmitirCupomFiscal(emite ? 1 : 0);
        p.SetPermissao_ConcederDescontoItemCF(desconto ? 1 : 0);
        dados.DefineRegistro(kUsuario, p);
    }

    DocumentoVendaFalso documento;
};
