#pragma once
// The card manager stand-in's ledger: one entry per approved transaction, by
// its NSU, kept in "livro.txt" of the state folder (rewritten whole at every
// change) so tests and the crash harness can see what the manager holds.
// An approval stays pending until a CNF confirms it or an NCN undoes it; a
// cancellation of a confirmed sale (a CNC, or the administrative menu's
// cancellation, an ADM) is its own entry, pending until its own CNF, which
// also marks the sale cancelled.

#include <cstdint>
#include <string>
#include <vector>

class LivroTEF {
public:
    enum class Situacao { pendente, confirmada, desfeita, cancelada };

    struct Lancamento {
        std::string nsu;
        std::string comando;    // "CRT", "ADM" or "CNC"
        int64_t identificacao;  // field 001 of the request
        int64_t valorCentavos;
        Situacao situacao;
        std::string nsuOriginal;  // a cancellation's cancelled sale
        uint32_t data = 0;        // yyyymmdd of the approval (0: not kept)
    };

    explicit LivroTEF(std::string pastaEstado);

    // Reads the ledger file; false when it exists and cannot be read.
    bool Carrega();
    bool Grava() const;

    // A new pending entry with the next NSU (six digits); its NSU.
    std::string Aprova(const std::string& comando, int64_t identificacao, int64_t valorCentavos,
                       const std::string& nsuOriginal, uint32_t data);
    // Whether a CNC of the sale with this NSU may be approved: the sale
    // exists, was confirmed and is not cancelled.
    bool PodeCancelar(const std::string& nsu) const;
    // The confirmed sales (CRT) of that day still to cancel, in their order:
    // the list the administrative menu offers.
    std::vector<Lancamento> VendasDoDia(uint32_t data) const;
    // CNF: a pending entry becomes confirmed (a cancellation's sale becomes
    // cancelled).
    bool Confirma(const std::string& nsu);
    // NCN: a pending entry is undone; a confirmed one stays confirmed.
    bool Desfaz(const std::string& nsu);

    const Lancamento* Busca(const std::string& nsu) const;
    const std::vector<Lancamento>& Lancamentos() const { return lancamentos_; }
    static const char* NomeSituacao(Situacao situacao);
    std::string Arquivo() const { return pasta_ + "/livro.txt"; }

private:
    Lancamento* BuscaMutavel(const std::string& nsu);

    std::string pasta_;
    std::vector<Lancamento> lancamentos_;
    int64_t proximoNsu_ = 1;
};
