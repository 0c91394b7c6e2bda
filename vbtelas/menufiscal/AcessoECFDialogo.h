#pragma once
// The printer access of a programming dialog: the one its opener lends, or
// else its own over the dialog's data connection, ended with the dialog's
// data.

#include <memory>

class CQHAcessoECF;
class CQHBaseParaRotinas;

class AcessoECFDialogo {
public:
    explicit AcessoECFDialogo(CQHAcessoECF* emprestado);
    ~AcessoECFDialogo();
    AcessoECFDialogo(const AcessoECFDialogo&) = delete;
    AcessoECFDialogo& operator=(const AcessoECFDialogo&) = delete;

    // From the dialog's OnInicializa: without a lent access, its own one
    // gets the dialog's connection and identity; that start's result.
    long Inicializa(CQHBaseParaRotinas& dialogo);
    // From the dialog's OnFinaliza: its own access is ended.
    void Finaliza();
    CQHAcessoECF* Get() const { return m_acesso; }

private:
    CQHAcessoECF* m_acesso;
    std::unique_ptr<CQHAcessoECF> m_proprio;
};
