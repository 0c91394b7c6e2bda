#pragma once
// CQHAcessoBalanca: reads the till's scale through the loaded scale library.
// The sale engine keeps one per session; every false result leaves the
// scale's error number (or the data layer's error) in the data connection's
// last error record.

#include "plataforma/DriverBalanca.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHAcessoBalanca : public CQHBaseParaRotinas {
public:
    // Error code of a price reading for a product whose unit price is 0.
    static constexpr uint32_t kErroPrecoZero = 125;

    CQHAcessoBalanca() = default;
    ~CQHAcessoBalanca() override;
    CQHAcessoBalanca(const CQHAcessoBalanca&) = delete;
    CQHAcessoBalanca& operator=(const CQHAcessoBalanca&) = delete;

    // Opens the scale, releasing one opened before.
    bool InicializaAcesso();
    // One quantity: the weight read, or a price-embedded amount divided by
    // the product's applied unit price.
    bool GetMedida(CY& quantidade, unsigned long filial, unsigned long produto,
                   unsigned long tabelaPreco);

protected:
    long OnFinaliza() override;

private:
    bool SetErroBalanca();

    PtrConexaoBalanca m_balanca;
};
