#pragma once
// CQHBaseParaRotinas: base of every routine object (server objects, rules,
// generators, checks, reports, screen controllers). Holds the object's way to
// the data: a CQHBufferDados made on first use with the object's company,
// user, session and local-base flag, or one handed in by an owner to share.
// A handed-in connection is borrowed: its owner must outlive the borrower.

#include <memory>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHBaseParaRotinas : public CZVInicializador {
public:
    CQHBaseParaRotinas() = default;
    // A copy takes the initialisation data and flags and borrows the
    // original's connection, never owning it: the original must outlive the
    // copy's use of it.
    CQHBaseParaRotinas(const CQHBaseParaRotinas& outro);
    CQHBaseParaRotinas& operator=(const CQHBaseParaRotinas& outro);
    ~CQHBaseParaRotinas() override;

    // The connection; made (and owned) when there is none. Never null.
    CQHBufferDados* GetConexoes();
    // Drops an owned connection and borrows the given one; null makes the
    // next GetConexoes create a new one. Its own connection handed back is
    // kept as it is.
    void SetConexoes(CQHBufferDados* conexoes);

    // Local (true) or server (false) back end for the next connection made.
    void SetBaseLocal(bool local) { m_baseLocal = local; }
    bool GetBaseLocal() const { return m_baseLocal; }

protected:
    long OnInicializa() override { return 0; }
    // Drops an owned connection, so a new company, user or session gets a new
    // one on the next GetConexoes.
    long OnFinaliza() override;

private:
    // The new connection's initialisation status is not looked at: a failed
    // connection reports its failure on its first operation.
    void CriarConexoes();
    void RemoverConexoes();

    CQHBufferDados* m_conexoes = nullptr;
    std::unique_ptr<CQHBufferDados> m_conexoesProprias;
    bool m_baseLocal = false;
};
