#pragma once
// DocumentoVenda: what the sale screen needs of the till's document: the
// coupon emission engine it owns, the till's options, whether the till may
// sell now, and the two reactions the screen asks for (the engine's last
// error shown, the operator change applied). The till's document implements
// it; tests give a fake.

#include <string>

class CQHControleEmissaoCupomFiscal;

class DocumentoVenda {
public:
    virtual ~DocumentoVenda() = default;

    // Owned by the document; never null while the document lives.
    virtual CQHControleEmissaoCupomFiscal* GetControleEmissaoECF() = 0;

    // A company is open and the start-up has not failed.
    virtual bool GetPodeEmitirCupomFiscal() const = 0;
    // The till's options.
    virtual bool GetPodeConcederDescUnitarioTelaPrincipal() = 0;
    virtual bool EfetuarVendaAoInformarCodigo() = 0;
    virtual bool GetHabilitarFocoQuantidade() = 0;
    virtual bool UtilizarLocalLote() = 0;
    virtual bool GetPermissaoVendaServicos() = 0;

    // Shows the engine's last error by its kind (a fatal one ends the process).
    virtual void ApresentaErroGenerico() = 0;
    // Applies the operator change the engine recorded (operation 50).
    virtual void TrocaOperador() = 0;

    // The branch logo of the local base (the application's synchronisation
    // controller knows it); empty shows none.
    virtual std::string GetNomeArquivoLogoFilial() { return {}; }
};
