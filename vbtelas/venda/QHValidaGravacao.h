#pragma once
// CQHValidaGravacao: rules placed in front of a document's own rules when it
// is saved; when the discounts exceed what the user may grant, a supervisor
// authorises them (question 720, then dialog 12163, until the supervisor's
// limit covers them or the user gives up).

#include "vbnucleo/regras/QHTrataDados.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHValidaGravacao : public CQHTrataDados {
public:
    CQHValidaGravacao() = default;
    ~CQHValidaGravacao() override;

    void SetTrataDados(CQHTrataDados* trataDados) { TrataDados = trataDados; }
    CQHTrataDados* GetTrataDados() const { return TrataDados; }
    // The screen that runs the authorisation dialog (borrowed).
    void SetTela(CQHTelaEmissaoCupom* tela) { m_tela = tela; }

    bool ValidarGravacao(CQHDadosRegBase* registro) override;
    bool PedeAutorizacao(CQHDadosRegBase* registro);

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override { return CQHTrataDados::OnFinaliza(); }

private:
    CQHTrataDados* TrataDados = nullptr;
    CQHTelaEmissaoCupom* m_tela = nullptr;
};
