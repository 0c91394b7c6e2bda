#pragma once
// CTentativasLogin: a count of failed password checks by key (CBloqueioLogin
// keeps one by nickname and client address, one by nickname). A key that
// fails `limite` times within a cool-off of the last failure is refused until
// the cool-off after the lock has passed. With a slowing, a key that has
// failed twice runs one check at a time, each no sooner than the slowing
// after the last failure, doubled at every further failure (at most the
// cool-off); one slip of the fingers is retyped at once.
// Every check reserves its place before it runs, so checks under way at once
// never get past the limit. The table is bounded: expired entries go first,
// then the oldest unlocked ones, a locked one only when nothing else is left.
// Thread-safe; the clock is Relogio's tick count.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class CTentativasLogin {
public:
    // Longest nickname the user file and the ERP login hold (an 18-byte
    // field ending in a zero).
    static constexpr std::size_t kTamanhoApelido = 17;
    static constexpr std::size_t kCapacidadePadrao = 10000;

    // The nickname as the login looks it up, or nothing when it is empty,
    // longer than kTamanhoApelido or holds a byte no user name holds: a zero,
    // a control character or a code Windows-1252 leaves undefined.
    static std::optional<std::string> Normaliza(std::string_view apelido);
    // The table's key of a normalised nickname: letters folded as the user
    // file compares them (ASCII, either case).
    static std::string Chave(std::string_view apelido);

    CTentativasLogin(uint32_t limite, uint32_t esperaMs, std::size_t capacidade = kCapacidadePadrao,
                     uint32_t atrasoMs = 0);
    CTentativasLogin(const CTentativasLogin&) = delete;
    CTentativasLogin& operator=(const CTentativasLogin&) = delete;

    // One reserved check of a key. Counted as a failure unless Aceita is
    // called before it goes.
    class CVez {
    public:
        CVez(CVez&& outra) noexcept;
        CVez& operator=(CVez&&) = delete;
        ~CVez();
        void Aceita();
        // Gives the place back at once, neither a failure nor a success: the
        // key's count stays as it was.
        void Desiste();

    private:
        friend class CTentativasLogin;
        CVez(CTentativasLogin* tabela, std::string chave);
        CTentativasLogin* m_tabela;
        std::string m_chave;
        bool m_aceita = false;
    };

    // A reserved check of the key, or nothing while the key is locked, its
    // failures and the checks under way have reached the limit, or its
    // slowing has not passed. On a refusal *espera (when given) says how
    // long the slowing has still to run: 0 for a lock or a full count.
    std::optional<CVez> Inicia(const std::string& chave, uint32_t* espera = nullptr);
    // The failures the key counts now (0 for a key never failed or lapsed).
    uint32_t Falhas(const std::string& chave) const;

    std::size_t Quantidade() const;

private:
    struct Entrada {
        uint32_t falhas = 0;
        uint32_t emCurso = 0;
        bool bloqueado = false;
        uint32_t ultimaFalha = 0;  // or the lock's start when locked
        std::list<std::string>::iterator ordem;
    };
    using Mapa = std::map<std::string, Entrada, std::less<>>;

    void Termina(const std::string& chave, bool aceita);
    void Solta(const std::string& chave);
    // How long after its last failure a key that failed `falhas` times waits.
    uint32_t Atraso(uint32_t falhas) const;
    // Drops an entry whose count has lapsed; true when it was dropped.
    bool Expira(Mapa::iterator entrada, uint32_t agora);
    void Remove(Mapa::iterator entrada);
    void DescartaVencidas(uint32_t agora);
    // Room for one more entry: the oldest unlocked entry goes, else the
    // oldest locked one; false when every entry has checks under way.
    bool AbreEspaco();

    const uint32_t m_limite;
    const uint32_t m_esperaMs;
    const std::size_t m_capacidade;
    const uint32_t m_atrasoMs;
    mutable std::mutex m_trava;
    Mapa m_entradas;
    std::list<std::string> m_ordem;  // oldest change first
};
