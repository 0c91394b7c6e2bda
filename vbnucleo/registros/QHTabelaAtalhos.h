#pragma once
// The default shortcut table: the screens that have configurable shortcuts,
// their commands in each screen's fixed order, the captions, and the default
// key of each command (a few depend on the screen). The master server fills a
// new shortcut file from it; the shortcut rules restore one default from it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CQHTabelaAtalhos {
public:
    CQHTabelaAtalhos() = delete;

    // Modifier bits as stored in a shortcut record.
    static constexpr uint8_t kShift = 1;
    static constexpr uint8_t kAlt = 2;
    static constexpr uint8_t kCtrl = 4;

    struct Tela {
        uint32_t codigo;
        const char* descricao;
        std::span<const uint32_t> comandos;
    };
    struct Atalho {
        uint32_t tela;
        uint32_t comando;
        uint8_t tecla;  // Windows virtual-key code, 0 = none
        uint8_t modificador;
        uint8_t mostraAtalho;  // 1 when the command has a key
    };

    // Screens 1 to 21 but 17 (which has no command), ascending.
    static std::span<const Tela> GetTelas();
    // Null for a screen without commands.
    static const Tela* GetTela(uint32_t tela);
    // Empty for an unknown command.
    static std::string GetDescricaoComando(uint32_t comando);
    // The default key of the command on that screen; tecla 0 when it has none.
    static Atalho GetAtalhoPadrao(uint32_t tela, uint32_t comando);
    // Every screen's commands in order with their default keys (99 rows).
    static std::vector<Atalho> GetTabelaPadrao();
};
