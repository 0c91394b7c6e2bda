#pragma once
// The card manager stand-in: answers the till's exchange files. At each step
// (Processa) it applies the control file, writes what it still owes, then
// takes a complete request "intpos.001" from the request folder (never the
// temporary file), removes it and answers it: a status "intpos.sts", then
// for ADM, CRT, CNC and CHQ a response "intpos.001", each written under a
// temporary name outside "intpos.*" and renamed into the response folder.
// ATV, CNF and NCN get a status only. A request it cannot parse goes to the
// folder "rejeitados" of its state folder, with a line in "vbtef.log", and
// gets no answer. Approvals are kept in the ledger (LivroTEF).

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "simuladores/tef/ControleGerenciadorTEF.h"
#include "simuladores/tef/LivroTEF.h"

struct ConfiguracaoTEF {
    std::string requisicao;
    std::string resposta;
    std::string estado;
};

class GerenciadorTEF {
public:
    explicit GerenciadorTEF(ConfiguracaoTEF configuracao);

    // Makes the state folder (0700), loads the ledger and what a stop left
    // owed. False when the state cannot be used.
    bool Inicia();
    // One step; false once a stop after a status asked the program to end.
    bool Processa();

    const LivroTEF& Livro() const { return livro_; }
    const ConfiguracaoTEF& Configuracao() const { return configuracao_; }

private:
    struct Pedido {
        std::string comando;
        std::string identificacao;               // field 001 as received
        std::map<uint16_t, std::string> campos;  // index 000 values
    };
    // A file to write; with aposRemocao only once its name is free again.
    struct Escrita {
        std::string caminho;
        std::string conteudo;
        bool aposRemocao;
    };
    // Controls that apply once, to the next request of a command.
    struct UmaVez {
        std::string acao;
        std::string valor;
        std::string comando;
    };

    void AplicaControles();
    void EscrevePendentes();
    bool Escreve(const std::string& caminho, const std::string& conteudo);
    void AtendeRequisicao();
    bool Interpreta(const std::string& texto, Pedido& pedido, std::string& motivo) const;
    void Rejeita(const std::string& caminho, const std::string& motivo);
    void Registra(const std::string& linha);
    std::vector<UmaVez> TomaUmaVez(const std::string& comando);

    std::vector<std::string> Resposta(const Pedido& pedido, const std::vector<UmaVez>& controles);
    std::vector<std::string> Comprovante(const std::string& titulo, int64_t centavos,
                                         const std::string& nsu) const;

    ConfiguracaoTEF configuracao_;
    LivroTEF livro_;
    std::deque<Escrita> fila_;
    std::vector<UmaVez> umaVez_;
    bool recusa_ = false;
    ControleGerenciadorTEF::Vias vias_ = ControleGerenciadorTEF::Vias::duas;
    int64_t descontoCentavos_ = 0;
    bool parado_ = false;
    int rejeitados_ = 0;
};
